/*
 * Draws the booth with its waving cook, opens the barbecue popup on a tap and drops finished
 * skewers in front of it. On entering the scene it registers with Main and takes over the skewers
 * restored earlier, keeping them in _barbecues sorted by picture number. New skewers wait in
 * _newBarbecue until appearBarbecue lets them fall one after another; touch and detection stay off
 * until landed() has counted the last. Skewers are held weakly throughout, so each use must first
 * check that one still exists.
 */
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"

#include <algorithm>

#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/com/photo/PhotoNumbers.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

// One arm's wave: the turns, each with its small lift, kHandStep seconds a step.
constexpr double kHandStep = 0.33;

// The sign mirrors the turns but not the lifts. Over one cycle the turns (10 - 10 - 10 + 10) and
// the lifts (3 - 3 - 3 + 3) both sum to zero, so the arm does not drift however long it waves.
void waveHand(engine::Node& hand, double sign) {
    auto step = [sign](double turn, double lift) {
        return zk::Step{"union", {"rotateBy", kHandStep, sign * turn}, {"moveBy", kHandStep, engine::Vec2{0, lift}}};
    };
    zk::A::at(&hand, {{"cycle", step(10, 3), step(-10, -3), step(-10, -3), step(10, 3)}});
}

}  // namespace

void S_barbecue_booth::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_barbecue_machine";
    _imgName.clear();
    _size = kSize;
}

void S_barbecue_booth::loadOther() { setContentSize(kContent); }

void S_barbecue_booth::initData() {
    common::StaticNode::initData();
    const double w = kContent.width;
    _light = engine::Sprite::create("select/4/static/machine/light.png");
    _light->setPosition(80, 126);
    // Dividing by kSize cancels the booth's own resting scale, leaving the light at 1.13 in the
    // parent's units.
    _light->setScale(1.13 / kSize);
    addChild(_light, -7000);
    if (Main* m = Main::current()) m->lightAction(*_light);

    _body = engine::Sprite::create("select/4/static/machine/body.png");
    _body->setAnchorPoint({0.5, 0});
    _body->setPosition(w / 2 + 2.5, 87);
    addChild(_body, 2);
    const double bw = _body->getContentSize().width;
    auto left = engine::Sprite::create("select/4/static/machine/hand.png");
    left->setAnchorPoint({0.9, 0.1});
    left->setPosition(bw / 2 - 50, 45);
    // Both arms are children of the body at z -1, so they move with it but are drawn behind it.
    // The food and the sauce hang on the arms in turn and follow their wave.
    _body->addChild(left, -1);
    auto food = engine::Sprite::create("select/4/static/machine/food.png");
    food->setAnchorPoint({0.9, 0.1});
    food->setPosition(5, 38);
    left->addChild(food);
    waveHand(*left, 1);
    auto right = engine::Sprite::create("select/4/static/machine/hand.png");
    right->setFlippedX(true);
    right->setAnchorPoint({0.1, 0.1});
    right->setPosition(bw / 2 + 50, 45);
    _body->addChild(right, -1);
    auto sauce = engine::Sprite::create("select/4/static/machine/sauce.png");
    sauce->setAnchorPoint({0.9, 0.1});
    sauce->setPosition(70, 30);
    sauce->setRotation(-15);
    right->addChild(sauce);
    // The right arm is the flipped picture with a mirrored anchor, so its turns must be mirrored
    // too.
    waveHand(*right, -1);

    auto stove = engine::Sprite::create("select/4/static/machine/1.png");
    stove->setAnchorPoint({0.5, 0});
    stove->setPosition(w / 2, 0);
    addChild(stove, 5);
    _glow = engine::Sprite::create("select/4/static/machine/2.png");
    _glow->setAnchorPoint({0.5, 0});
    _glow->setPosition(w / 2, 30);
    addChild(_glow, 5);
    zk::A::at(_glow.get(), {{"cycle", {"fadeTo", 0.8, 155}, {"fadeTo", 0.8, 250}}});
}

void S_barbecue_booth::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    Main* m = Main::current();
    if (!m) return;
    auto self = std::static_pointer_cast<S_barbecue_booth>(shared_from_this());
    m->_barbecueMachine = self;
    // Slot 0 belongs to the booth. The list is resized only when empty, so entries already in
    // other slots are kept.
    if (m->_guideAreaNode.empty()) m->_guideAreaNode.resize(1);
    m->_guideAreaNode[0] = self;
    // Skewers restored with the floor before the booth was ready.
    for (const auto& w : m->_restoredBarbecues)
        if (auto skewer = w.lock()) addBarbecue(skewer);
    m->_restoredBarbecues.clear();
}

// Null and already listed skewers are ignored, so handing over the same one twice is harmless.
void S_barbecue_booth::addBarbecue(const std::shared_ptr<common::D_food2>& skewer) {
    if (!skewer) return;
    for (const auto& w : _barbecues)
        if (w.lock() == skewer) return;
    const std::optional<int> number = skewer->pictureNumber();
    // The counter starts again at 0 at every load of the mall: it goes on above every
    // skewer in the hub, so that a higher number always means a newer skewer.
    if (number && *number > PhotoNumbers::last(PhotoKind::Barbecue)) PhotoNumbers::use(PhotoKind::Barbecue, *number);
    // Oldest first, by number, whatever order the floor was built in.
    auto at = _barbecues.end();
    // Inserts before the first higher number: with 3, 5 and 9 listed, 7 goes before 9. An equal
    // number goes after its twin, and a skewer without a number goes to the end. Expired or
    // unnumbered entries are passed over in the search.
    if (number)
        at = std::find_if(_barbecues.begin(), _barbecues.end(), [&](const std::weak_ptr<common::D_food2>& w) {
            const auto other = w.lock();
            const std::optional<int> n = other ? other->pictureNumber() : std::nullopt;
            return n && *n > *number;
        });
    _barbecues.insert(at, skewer);
}

bool S_barbecue_booth::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // The finger that taps is already counted: only another finger on the screen stops it.
    if (_isTouch || common::ZimoTool::instance().fingerNum() > 1) return false;
    Main* m = Main::current();
    if (!m || m->_popup.lock()) return false;
    // Set only after every refusal above; set earlier, a tap that opened no popup would still
    // block the next one.
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    zk::A::at(this, {{"scaleTo", 0.1, 1.1 * kSize}, {"scaleTo", 0.1, kSize}});
    zk::Analytics::instance().event("module_begin", {{"module", "barbecue"}});
    m->openPopup(zk::create<PopupBarbecue>({{"frameName", kPopupFrame}}));
    return true;
}

// Keeps the width and bottom of the world box but takes the height from the booth's y up to
// kBoxTop, scaled to world units. The top therefore does not depend on the height of the content.
engine::Rect S_barbecue_booth::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = (kBoxTop - getPositionY()) * zk::Globals::instance().KORVEL_BG_SCALE2;
    return box;
}

std::optional<double> S_barbecue_booth::guideAction(bool) {
    Main* m = Main::current();
    if (m && m->_noTouch) return std::nullopt;
    zk::A::at(this, {{"jumpBy", 0.4, engine::Vec2{0, 0}, 30, 1},
                     {"scaleTo", 0.1, 1.04 * kSize, 0.95 * kSize},
                     {"scaleTo", 0.1, kSize}});
    ++_guideVoiceTime;
    // The voice plays on counts 1, 4, 7 and so on, and only then is a duration returned. The other
    // calls still play the hop but return nullopt.
    if (_guideVoiceTime % 3 != 1) return std::nullopt;
    zk::soundVoice().play(kGuideVoice);
    return zk::sound().soundDuration(zk::SoundKind::Voice, kGuideVoice, kGuideVoiceFallback);
}

void S_barbecue_booth::appearBarbecue() {
    if (_newBarbecue.empty()) return;
    std::vector<std::weak_ptr<common::D_food2>> falling;
    // Skewers that have expired or left their parent are dropped here, so that only those still in
    // the scene are counted.
    for (const auto& w : _newBarbecue)
        if (auto item = w.lock(); item && item->getParent()) falling.push_back(item);
    if (falling.empty()) {
        // Every new skewer is gone already: nothing to wait for.
        _newBarbecue.clear();
        return;
    }
    // Both flags stay set until landed() has run for each falling skewer.
    _ignoreTouch = true;
    _ignoreDetect = true;
    // Must equal the number of timelines started below, since each one calls landed() once; a
    // higher count would leave the booth ignoring touches.
    _falling = falling.size();
    // The timeline runs on the booth, so that a skewer taken away while it falls still
    // counts as landed and the booth is freed after the last one.
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    for (std::size_t i = 0; i < falling.size(); ++i) {
        std::weak_ptr<common::D_food2> weakItem = falling[i];
        // The random part only lowers the target, by up to kDropSpread, so that the skewers do not
        // all land on one line.
        const engine::Vec2 target{kDropX, kDropTargetY + zk::N::random(-kDropSpread, 0)};
        // Filed where it lands from now on: a floor left on the way keeps it there.
        if (auto item = falling[i].lock()) common::ZimoTool::instance().saveOnItsWay(*item, target, landingZ(target));
        // Skewer i starts i x kDropInterval after the call and lands kDropTime later, so the third
        // starts after two intervals.
        zk::A::at(this, {{"delay", kDropInterval * static_cast<double>(i)},
                         {"fn", [weakItem, target] {
                              auto item = weakItem.lock();
                              if (!item || !item->getParent()) return;
                              const double size = item->getScaleX();
                              item->setPosition(kDropX, kDropStartY);
                              item->setVisible(true);
                              zk::A::at(item.get(), {{"union", {"scaleTo", kDropTime, size},
                                                      {"easing", "sineIn", zk::Step{"moveTo", kDropTime, target}}}});
                          }},
                         {"delay", kDropTime},
                         {"fn", [weakSelf, weakItem, target] {
                              if (auto item = weakItem.lock(); item && item->getParent()) {
                                  // The booth's timeline and the skewer's own move are separate
                                  // actions and may not finish on the same frame. Stopping the
                                  // move and setting the target puts the skewer exactly where it
                                  // was filed before placeStaticNode runs.
                                  item->stopAllActions();
                                  item->setPosition(target);
                                  zk::soundEffect().play(kLandSound);
                                  item->placeStaticNode();
                              }
                              if (auto self = std::static_pointer_cast<S_barbecue_booth>(weakSelf.lock())) self->landed();
                          }}});
    }
}

// A lower landing point gets a higher z: y 30 gives -300 and y 50 gives -500, so the nearer skewer
// is drawn in front.
double S_barbecue_booth::landingZ(engine::Vec2 target) { return -10 * target.y; }

// With three skewers the count goes 3, 2, 1 and the first two calls return early; the third frees
// the booth and empties the waiting list, so the same skewers are not dropped again.
void S_barbecue_booth::landed() {
    if (_falling > 0) --_falling;
    if (_falling > 0) return;
    _ignoreTouch = false;
    _ignoreDetect = false;
    _newBarbecue.clear();
}

}  // namespace korvel_mall
