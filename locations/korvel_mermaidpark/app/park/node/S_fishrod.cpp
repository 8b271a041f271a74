/*
 * Runs the rod as a small state machine on _status, with _isTouch as the lock that keeps a second
 * tap out while an animation plays. A tap goes through onTouchBegan2 to swingBarAction or
 * finishRod. A cast with bait starts the timers of biteHook, which lead to pullFish on a tap in
 * time or to unhookAction when the time runs out. These chains end in a callback that calls ready;
 * a new path must do so too, or the rod stays deaf to taps. The bait is held both in _partTab and
 * as the number _bait, which have to be changed together.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_fishrod.h"

#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/PondCatch.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {

const char* const kBodyPicture = "park/static/fishrod/1.png";
const char* const kLinePicture = "park/static/fishrod/line/1.png";
const char* const kBiteKey = "biteHook";
const char* const kLineKey = "updateLine";
// Action tags, so that one animation can be stopped without the others.
constexpr int kBobTag = 0x9101;
constexpr int kStruggleTag = 0x9102;
constexpr int kRollerTag = 0x9103;
constexpr int kSwayTag = 0x9104;
constexpr int kTipTag = 0x9105;
constexpr int kBodyTag = 0x9106;
// Where the tip marker sits for the five bite pictures, from straight to fully bent. The first
// point equals kTip and must stay so, since a backwards run ends on it and pullFish sets the
// marker to kTip.
const engine::Vec2 kTipBend[] = {{1, 87}, {3, 81}, {2, 70}, {2, 57}, {5, 42}};

std::vector<std::string> frames(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + ".png");
    return out;
}

engine::ActionPtr tagged(engine::ActionPtr a, int tag) {
    a->setTag(tag);
    return a;
}

engine::ActionPtr backOut(engine::ActionIntervalPtr a) {
    return engine::Ease::create(std::move(a), engine::Easing(engine::Easing::Curve::BackOut));
}

// Runs fn on the rod if it still exists.
template <class F>
engine::ActionPtr onRod(const std::weak_ptr<engine::Node>& weak, F fn) {
    // The action holds a weak pointer, as a shared one could let the rod keep itself alive through
    // its own actions. If the rod is gone when the step comes up, fn is skipped.
    return engine::CallFunc::create([weak, fn] {
        if (auto r = std::dynamic_pointer_cast<S_fishrod>(weak.lock())) fn(*r);
    });
}

}  // namespace

void S_fishrod::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_fishrod";
    _imgName = kBodyPicture;
    _anchor = engine::Vec2{0.75, 0.1};
    // onTouchBegan2 treats whatever is not kIdle as a cast rod, so an unknown status is turned
    // into kIdle here.
    if (_status != kCast) _status = kIdle;
    _bait = common::Params::integer(params, "bait", kBaitFeed);
    // Outside 0 to kBaitFeed there is no picture to restore, so a saved 7 or -1 becomes 0, a bare
    // hook. A record without the entry starts with kBaitFeed instead.
    if (_bait < 0 || _bait > kBaitFeed) _bait = 0;
}

void S_fishrod::loadOther() {
    setOpacity(0);
    setContentSize({kWidth, kHeight});
    auto add = [this](const std::string& name, const std::string& picture, engine::Vec2 anchor, engine::Vec2 pos,
                      double z) {
        auto s = engine::Sprite::create(picture);
        s->setAnchorPoint(anchor);
        s->setPosition(pos);
        addChild(s, z);
        if (!name.empty()) _partTab[name] = s;
        return s;
    };
    add("body", kBodyPicture, {0, 0}, {0, 30}, 0);
    // An unseen marker for the rod tip. updateLine reads its position, so moving it is enough to
    // make the drawn line follow the bending rod.
    _helpNode = add("", "common/helpnode.png", {0.5, 0.5}, kTip, 0);
    _helpNode->setScale(0.05);
    _helpNode->setVisible(false);
    _rod = add("", "park/static/fishrod/swing/1_1.png", {0.5, 0.5}, {100.3, 83}, 0);
    _rod->setVisible(false);
    add("rodLine", kLinePicture, {0.5, 0.5}, {82.5, 60.5}, -1);
    add("roller1", "park/static/fishrod/2.png", {0.5, 0.5}, {171, 38.9}, 0);
    add("roller2", "park/static/fishrod/3.png", {0.71, 0.85}, {170, 38}, 0);
    _hook = add("hook", "park/static/fishrod/4.png", {0.5, 1}, kHookHome, 0);
    _hook->setName("part_hook");
    _drawNode = engine::DrawNode::create();
    addChild(_drawNode, -1);
}

// Needs the hook and the draw node from loadOther. The hook's bob adds up to nothing, -1 + 2 - 1,
// in 2 s a round, so it can repeat forever without the hook drifting away.
void S_fishrod::initData() {
    _hook->runAction(tagged(engine::Repeat::forever(engine::Sequence::create({
                                engine::MoveBy::create(0.5, {0, -1}),
                                engine::MoveBy::create(1, {0, 2}),
                                engine::MoveBy::create(0.5, {0, -1}),
                            })),
                            kBobTag));
    startLine();
    if (_status == kCast) {
        // The bait does not last a visit in the water; the saved number stays.
        _hook->setPosition(-4, 0);
        _bait = 0;
    } else if (_bait > 0) {
        auto bait = engine::Sprite::create(baitPicture(_bait));
        bait->setScale(_bait == kBaitFeed ? 1 : 0.7);
        bait->setPosition(kBaitOnHook);
        _hook->addChild(bait, 1000);
        _partTab["bait"] = bait;
    }
}

std::string S_fishrod::baitPicture(int bait) {
    if (bait <= 0 || bait > kBaitFeed) return "";
    return "park/dynamic/bait/" + (bait == kBaitFeed ? std::string("3_1") : std::to_string(bait)) + ".png";
}

engine::Sprite* S_fishrod::part(const std::string& name) const {
    auto it = _partTab.find(name);
    return it == _partTab.end() ? nullptr : it->second.get();
}

// Null without a current Main, or when its _pond is gone or is not a PondCatch. The pointer owns
// nothing, so callers fetch it at the moment of use and do not store it.
PondCatch* S_fishrod::pond() const {
    Main* m = Main::current();
    return m ? dynamic_cast<PondCatch*>(m->_pond.lock().get()) : nullptr;
}

void S_fishrod::setStatus(int status) {
    _status = status;
    if (_myInfo) setParam("status", status);
}

void S_fishrod::ready() { _isTouch = true; }

// --- the line ---

void S_fishrod::updateLine() {
    _drawNode->clear();
    _drawNode->drawLine(_helpNode->getPosition(), _hook->getPosition(), engine::Color4{255, 255, 255, 255});
}

void S_fishrod::startLine() {
    updateLine();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto r = std::dynamic_pointer_cast<S_fishrod>(weak.lock())) r->updateLine();
        },
        kLineKey, kLineStep);
}

void S_fishrod::closeLine() {
    _drawNode->clear();
    unschedule(kLineKey);
}

bool S_fishrod::isLineDrawn() const { return isScheduled(kLineKey); }

// The line drawn to the hook starts and stops with the parts, while withLine concerns just the
// rodLine picture: showParts(true, false) brings back the other four and leaves that one hidden.
void S_fishrod::showParts(bool shown, bool withLine) {
    for (const char* name : {"body", "hook", "rodLine", "roller1", "roller2"})
        if (engine::Sprite* p = part(name)) p->setVisible(shown && (withLine || std::string(name) != "rodLine"));
    if (shown)
        startLine();
    else
        closeLine();
}

// --- taps ---

bool S_fishrod::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during an animation still returns true but starts nothing. The lock is closed before
    // the action begins and opened by ready in its last step.
    if (!_isTouch) return true;
    _isTouch = false;
    if (_status == kIdle) {
        swingBarAction();
    } else {
        zk::soundEffect().play(kReelSound);
        finishRod();
    }
    return true;
}

// Saves kCast, then plays the swing in place of the parts: _rod shows nine pictures in 0.75 s, and
// its last step puts the hook in the water and brings the parts back.
void S_fishrod::swingBarAction() {
    setStatus(kCast);
    showParts(false, true);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Sprite> baitWeak;
    if (auto it = _partTab.find("bait"); it != _partTab.end()) {
        auto bait = it->second;
        baitWeak = bait;
        // The bait hangs on the hook, which is hidden for the swing, so it is moved to the rod
        // itself to be seen flying.
        bait->changeParent(this, 1000);
        bait->setPosition(-4, 35);
        struct Step {
            engine::Vec2 at;
            double angle;
        };
        // One stop for each 1/12 s, so the flight takes 7/12, about 0.58 s, and is over before the
        // swing's 0.75 s. With more than nine stops, the stopAllActions after the swing would cut
        // it off.
        const Step steps[] = {{{40, 30}, -45}, {{-32, 53}, 45}, {{-25, 93}, 65}, {{70, 193}, 65},
                              {{43, 150}, 45},  {{32, 104}, 10}, {{0, -10}, 10}};
        std::vector<engine::ActionPtr> flight;
        for (const Step& s : steps) {
            flight.push_back(engine::DelayTime::create(kFrame));
            flight.push_back(engine::Place::create(s.at));
            flight.push_back(engine::RotateTo::create(0, s.angle));
        }
        bait->runAction(engine::Sequence::create(flight));
    }
    zk::soundEffect().play(kCastSound);
    _rod->setVisible(true);
    _rod->runAction(engine::Sequence::create({
        engine::Animate::create(frames("park/static/fishrod/swing/1_", 1, 9), kFrame),
        engine::Hide::create(),
        onRod(weak,
              [baitWeak](S_fishrod& r) {
                  if (auto bait = baitWeak.lock(); bait && r._partTab.count("bait")) {
                      bait->stopAllActions();
                      bait->changeParent(r._hook.get(), 1000);
                      bait->setPosition(kBaitOnHook);
                      bait->setRotation(0);
                      r.biteHook();
                  }
                  r._hook->stopActionByTag(kStruggleTag);
                  r._hook->setPosition(-15, -10);
                  if (PondCatch* p = r.pond()) p->loadWave(kCastRipple);
                  std::weak_ptr<engine::Node> w = r.weak_from_this();
                  // Taps come back after the 0.1 s dip, well before the bite at 2 s, so a quick
                  // second tap can reel the bait in again.
                  r._hook->runAction(engine::Sequence::create(
                      {backOut(engine::MoveTo::create(0.1, kHookInWater)), onRod(w, [](S_fishrod& x) { x.ready(); })}));
                  r.showParts(true, true);
              }),
    }));
}

// --- the bite ---

void S_fishrod::biteHook() {
    unschedule(kBiteKey);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    scheduleOnce(
        [weak](double) {
            auto r = std::dynamic_pointer_cast<S_fishrod>(weak.lock());
            if (!r) return;
            r->_isBite = true;
            r->_soundEff = zk::soundEffect().play(kBiteSound);
            r->biteHookAction();
            // The bait is used up when the fish bites, not when it is landed or lost. The sprite,
            // its table entry, _bait and the saved number go together, so a reload during the
            // window does not bring it back.
            if (auto it = r->_partTab.find("bait"); it != r->_partTab.end()) {
                it->second->removeFromParent(true);
                r->_partTab.erase(it);
            }
            r->_bait = 0;
            if (r->_myInfo) r->setParam("bait", 0);
            r->scheduleOnce(
                [weak](double) {
                    auto rod = std::dynamic_pointer_cast<S_fishrod>(weak.lock());
                    if (!rod || !rod->_isBite) return;
                    rod->_isBite = false;
                    rod->_isTouch = false;
                    rod->unhookAction();
                },
                kBiteWindow, kBiteKey);
        },
        kBiteWait, kBiteKey);
}

// Five points with four pauses of 0.1 s take 0.4 s, in step with the bite pictures on the body.
// Backwards, index 4 - i starts at (5, 42) and ends at (1, 87).
engine::ActionPtr S_fishrod::tipSteps(bool backwards) const {
    std::vector<engine::ActionPtr> steps;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) steps.push_back(engine::DelayTime::create(0.1));
        steps.push_back(engine::Place::create(kTipBend[backwards ? 4 - i : i]));
    }
    return tagged(engine::Sequence::create(steps), kTipTag);
}

// The repeats are measured to the 5 s window: the hook's 1 s round runs five times, the rollers'
// 0.5 s turn ten times. The sway starts after 0.5 s of bending and rocks four times for 1 s,
// ending at 4.5 s. If kBiteWindow changes, these counts have to follow.
void S_fishrod::biteHookAction() {
    if (engine::Sprite* line = part("rodLine")) line->setVisible(false);
    _hook->runAction(tagged(engine::Repeat::create(engine::Sequence::create({
                                                       engine::MoveTo::create(0.5, {-40, -32}),
                                                       engine::MoveTo::create(0.5, {-20, -32}),
                                                   }),
                                                   5),
                            kStruggleTag));
    part("roller1")->runAction(tagged(engine::Repeat::create(engine::RotateBy::create(0.5, -180), 10), kRollerTag));
    part("roller2")->runAction(tagged(engine::Repeat::create(engine::RotateBy::create(0.5, 360), 10), kRollerTag));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    part("body")->runAction(tagged(
        engine::Sequence::create({
            engine::Animate::create(frames("park/static/fishrod/bite/", 1, 5), 0.1),
            onRod(weak,
                  [](S_fishrod& r) {
                      r.runAction(tagged(engine::Repeat::create(engine::Sequence::create({
                                                                    engine::RotateBy::create(0.5, 6),
                                                                    engine::RotateBy::create(0.5, -6),
                                                                }),
                                                                4),
                                         kSwayTag));
                  }),
        }),
        kBodyTag));
    _helpNode->runAction(tipSteps(false));
}

void S_fishrod::stopBite() {
    _hook->stopActionByTag(kStruggleTag);
    for (const char* name : {"roller1", "roller2"}) {
        part(name)->stopActionByTag(kRollerTag);
        part(name)->setRotation(0);
    }
    stopActionByTag(kSwayTag);
    setRotation(0);
    _helpNode->stopActionByTag(kTipTag);
    part("body")->stopActionByTag(kBodyTag);
    if (_soundEff) zk::sound().stopSound(*_soundEff);
    _soundEff.reset();
}

// Plays the bending backwards while the whole rod rocks to 15, -5 and 0 degrees. The hook's way
// home takes 0.5 s, as long as the pictures and the rock, so its last step can put back the
// resting picture and the rodLine that biteHookAction hid, and then free the rod.
void S_fishrod::unhookAction() {
    stopBite();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    part("body")->runAction(tagged(
        engine::Animate::create(frames("park/static/fishrod/bite/", 1, 5), 0.1)->reverse(), kBodyTag));
    _helpNode->runAction(tipSteps(true));
    runAction(engine::Sequence::create(
        {engine::RotateTo::create(0.2, 15), engine::RotateTo::create(0.2, -5), engine::RotateTo::create(0.1, 0)}));
    if (PondCatch* p = pond()) p->loadWave(kEscapeRipple);
    _hook->runAction(engine::Sequence::create({
        backOut(engine::MoveTo::create(0.5, kHookHome)),
        onRod(weak,
              [](S_fishrod& r) {
                  r.part("body")->setPicture(kBodyPicture);
                  r.part("rodLine")->setVisible(true);
                  r.setStatus(kIdle);
                  r.ready();
              }),
    }));
}

// --- reel-in and landing ---

void S_fishrod::finishRod() {
    // Cancels the pending bite, or the pending escape if a fish is on, before the path is chosen;
    // left running, it would go off on a rod that is already reeled in.
    unschedule(kBiteKey);
    if (_isBite) {
        stopBite();
        pullFish();
        return;
    }
    setStatus(kIdle);
    for (const auto& [name, turn] : {std::pair<const char*, double>{"roller1", -180}, {"roller2", 360}})
        part(name)->runAction(tagged(engine::Repeat::create(engine::RotateBy::create(0.4, turn), 2), kRollerTag));
    part("rodLine")->runAction(engine::Repeat::create(
        engine::Animate::create({kLinePicture, "park/static/fishrod/line/2.png"}, kFrame), 4));
    if (PondCatch* p = pond()) p->loadWave(kCastRipple);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _hook->runAction(engine::Sequence::create({
        backOut(engine::MoveTo::create(0.8, kHookHome)),
        onRod(weak,
              [](S_fishrod& r) {
                  r.part("rodLine")->stopAllActions();
                  r.part("rodLine")->setPicture(kLinePicture);
                  r.ready();
              }),
    }));
}

// The rod's swing, five pictures in about 0.42 s, and the fish's jump run side by side. The swing
// is started before the pond is asked for a fish, so the rod comes back and takes taps even when
// there is none.
void S_fishrod::pullFish() {
    _isBite = false;
    setStatus(kIdle);
    showParts(false, true);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _rod->setVisible(true);
    _rod->runAction(engine::Sequence::create({
        engine::Animate::create(frames("park/static/fishrod/swing/1_", 3, 7), kFrame),
        engine::Hide::create(),
        onRod(weak,
              [](S_fishrod& r) {
                  r.part("body")->setPicture(kBodyPicture);
                  r.showParts(true, false);
                  r._helpNode->setPosition(kTip);
                  r._hook->setPosition(kHookHome);
                  r.ready();
              }),
    }));
    PondCatch* p = pond();
    auto* pondNode = Main::current() ? Main::current()->_pond.lock().get() : nullptr;
    std::shared_ptr<common::DynamicNode> fish = p ? p->loadFish() : nullptr;
    if (!fish || !pondNode || !fish->getParent()) return;
    // A position is given in the space of the node's parent, so the fish's place goes through
    // world space to the pond's for the ripple. The landing point, x within 10 of 750 and y from
    // -20 to -25, makes the reverse trip, since JumpTo works in the space of the fish's parent.
    const engine::Vec2 at = pondNode->convertToNodeSpace(fish->getParent()->convertToWorldSpace(fish->getPosition()));
    p->waveAni(at + engine::Vec2{-10, 30});
    const engine::Vec2 bank{750.0 + zk::N::random(-10, 10), -(20.0 + zk::N::random(0, 5))};
    const engine::Vec2 to = fish->getParent()->convertToNodeSpace(pondNode->convertToWorldSpace(bank));
    const double scale = fish->_size / fish->holderSize();
    std::weak_ptr<engine::Node> fishWeak = fish;
    // Growing takes 0.5 s, turning and jumping 1 s each, so the spawn lasts 1 s and placeFloor
    // runs when the fish has come down on the bank.
    fish->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(0.5, scale), engine::RotateTo::create(1, 0),
                               engine::JumpTo::create(1, to, 150, 1)}),
        engine::CallFunc::create([fishWeak] {
            if (auto f = std::dynamic_pointer_cast<common::DynamicNode>(fishWeak.lock())) f->placeFloor();
        }),
    }));
}

// --- the bait ---

bool S_fishrod::canTakeOut(const common::DynamicNode& node) const {
    auto it = _partTab.find("bait");
    return it == _partTab.end() || it->second.get() != &node;
}

// A bait taken onto the hook becomes the rod's own: the item's record goes, so that it
// does not come back in the park besides the bait the rod restores from its number.
bool S_fishrod::staticJudgeNode(common::DynamicNode& node, bool behind) {
    // The tag becomes the bait number, so it has to lie in the range baitPicture knows, 1 to 3.
    // During a bite _bait is already 0, and it is the kIdle test that keeps a new bait off while
    // the fish is on.
    if (node._categoryName == kBaitCategory && _bait == 0 && _status == kIdle && node._tag >= 1 &&
        node._tag <= kBaitFeed) {
        common::ZimoTool::instance().removeData(node);
        node.clearNodeData();
        common::Tool::changeAnchorP(node, {0.5, 0.5});
        node.changeParent(_hook.get(), 1000);
        node.setHolder(std::static_pointer_cast<common::SceneObject>(shared_from_this()));
        node.setPosition(kBaitOnHook);
        _partTab["bait"] = std::static_pointer_cast<engine::Sprite>(node.shared_from_this());
        _bait = node._tag;
        if (_myInfo) setParam("bait", _bait);
        return true;
    }
    auto* seat = dynamic_cast<common::StaticNode*>(getParent());
    return seat ? seat->staticJudgeNode(node, behind) : false;
}

}  // namespace korvel_mermaidpark
