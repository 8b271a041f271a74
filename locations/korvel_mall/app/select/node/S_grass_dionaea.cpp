/*
 * Runs an insect-eating plant as a small state machine over timed actions. A worm or butterfly
 * dropped while the state is kWaiting is placed in the mouth, and closeMouth() then starts one
 * long sequence that chews, deletes the insect and reopens the mouth. A tap before _isRecover is
 * set cancels that sequence and throws the insect back out through foodBack(). _eatNode links
 * these paths: whoever finishes with the insect resets it, so that no later step deletes one that
 * got away.
 */
#include "locations/korvel_mall/app/select/node/S_grass_dionaea.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/generic/GenericItem.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

using engine::ActionPtr;

ActionPtr seq(std::vector<ActionPtr> a) { return engine::Sequence::create(std::move(a)); }
ActionPtr both(std::vector<ActionPtr> a) { return engine::Spawn::create(std::move(a)); }

// A step of the plant that runs only while the plant exists.
template <class F>
ActionPtr call(S_grass_dionaea& plant, F fn) {
    // Holding the plant weakly matters because its jaws and body own these actions; a strong
    // pointer would form a cycle.
    std::weak_ptr<engine::Node> weak = plant.weak_from_this();
    return engine::CallFunc::create([weak, fn] {
        if (auto p = std::dynamic_pointer_cast<S_grass_dionaea>(weak.lock())) fn(*p);
    });
}

bool isInsect(const common::DynamicNode& node) {
    return node._categoryName == "d_worm" || node._categoryName == "d_butterfly";
}

}  // namespace

void S_grass_dionaea::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass_dionaea";
    _imgName = "select/4/static/green/plant/3/body.png";
    _state = kWaiting;
}

void S_grass_dionaea::loadOther() {
    _mouth1 = engine::Sprite::create("select/4/static/green/plant/3/mouth1.png");
    _mouth1->setAnchorPoint({0.76, 0});
    _mouth1->setPosition(62, 111);
    // The first jaw is drawn at depth 100 and the second at 0, so an insect placed between those
    // depths appears held in the mouth.
    addChild(_mouth1, 100);
    _mouth2 = engine::Sprite::create("select/4/static/green/plant/3/mouth2.png");
    _mouth2->setAnchorPoint({1, 0.4});
    _mouth2->setPosition(64, 111);
    addChild(_mouth2, 0);
    breathe();
}

void S_grass_dionaea::breathAction(engine::Node& node, double, double angle) {
    // With angle -3 and an anchor at or left of the middle, the node turns -3 and then +3; an
    // anchor further right mirrors this. The two turns cancel, so the loop does not drift.
    const double d = node.getAnchorPoint().x > 0.5 ? -1 : 1;
    const double s = _size;
    // Removing the tagged loop first lets this be called repeatedly without stacking breaths.
    node.stopActionByTag(kBreathTag);
    ActionPtr breath = engine::Repeat::forever(
        seq({both({engine::ScaleTo::create(1, s, 1.02 * s), engine::RotateBy::create(1, d * angle)}),
             both({engine::ScaleTo::create(1, s), engine::RotateBy::create(1, -d * angle)})}));
    breath->setTag(kBreathTag);
    node.runAction(breath);
}

void S_grass_dionaea::breathe() {
    breathAction(*this, 1, -3);
    // A breath cut off midway leaves a partial scale and angle, and RotateBy would build on that
    // angle, so both are put back.
    setScale(_size);
    setRotation(0);
    runAction(engine::SkewTo::create(kStep, 0, 0));
    // The jaw loops carry no tag and are not replaced here. Callers must have stopped the earlier
    // ones, as closeMouth() and quickOpenMouth() do, or they would add up.
    if (_mouth1)
        _mouth1->runAction(engine::Repeat::forever(seq({engine::RotateBy::create(1, -5), engine::RotateTo::create(1, 0)})));
    if (_mouth2)
        _mouth2->runAction(engine::Repeat::forever(seq({engine::RotateBy::create(1, 5), engine::RotateTo::create(1, 0)})));
}

bool S_grass_dionaea::staticJudgeNode(common::DynamicNode& node, bool) {
    // A busy plant takes no second insect, so _eatNode refers to one insect at a time.
    if (_state != kWaiting || !isInsect(node)) {
        GardenDrop::toFloorBelow(node);
        return true;
    }
    _eatNode = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    common::PlaceParams p;
    // The offset allows for the insect's own anchor, so that its centre lands on the mouth point.
    p.pos = kMouth + common::Tool::getChangeAnchorOffset(node, {0.5, 0.5});
    p.z = kMouthZ;
    p.high = 0;
    node.placeNode(this, p);
    node._ignoreTouch = true;
    closeMouth(node);
    // Once the delay has passed, the insect shrinks to a tenth and is hidden, 0.41 seconds after
    // the drop. It still exists, so a tap can bring it back.
    node.runAction(seq({engine::DelayTime::create(0.21), engine::ScaleTo::create(0.2, 0.1), engine::Hide::create()}));
    return true;
}

void S_grass_dionaea::closeMouth(common::DynamicNode&) {
    zk::soundEffect().play("sfx26109068");
    _state = kEaten;
    _mouth1->stopAllActions();
    _mouth2->stopAllActions();
    stopAllActions();
    // Stopping the jaws also drops the callback with which touchEffect() clears this flag. Without
    // this line, a drop during a tap wobble would leave taps blocked.
    _isTouch = false;
    breathAction(*this, 1, -3);
    _mouth1->setRotation(0);
    _mouth2->setRotation(0);
    // From 0 the first jaw opens to 25 and shuts at -35; the second opens to -25 and shuts at 10.
    _mouth1->runAction(seq({engine::RotateBy::create(kStep, 25), engine::RotateTo::create(kStep, -35)}));
    _mouth2->runAction(seq({engine::RotateBy::create(kStep, -25), engine::RotateTo::create(kStep, 10)}));
    const double s = _size;
    // Digestion is one sequence on the plant itself, so stopping the plant's actions cancels all
    // that is left of it. Taps can free the insect until 2 seconds after chewing starts; one
    // second later it is deleted, record first, then node.
    runAction(seq({
        both({engine::ScaleTo::create(kStep, s, 1.2 * s), engine::RotateBy::create(kStep, -10),
              engine::SkewTo::create(kStep, -10, 0)}),
        both({engine::ScaleTo::create(0.2, s, s), engine::RotateBy::create(0.2, 10), engine::SkewTo::create(0.2, 0, 0)}),
        engine::DelayTime::create(kStep),
        call(*this, [](S_grass_dionaea& p) { p.ruminate(); }),
        engine::DelayTime::create(2),
        call(*this, [](S_grass_dionaea& p) { p._isRecover = true; }),
        engine::DelayTime::create(1),
        call(*this, [](S_grass_dionaea& p) {
            p.recoverMouth();
            if (auto insect = p._eatNode.lock()) {
                common::ZimoTool::instance().removeData(*insect);
                insect->removeFromParent();
            }
            p._eatNode.reset();
        }),
    }));
}

void S_grass_dionaea::ruminate() {
    std::vector<ActionPtr> up, low;
    // Six alternating turns sum to zero: the first jaw goes from -35 to -30 and back three times,
    // the second from 10 to 5 and back.
    for (int i = 0; i < 6; ++i) {
        const double sign = i % 2 == 0 ? 1 : -1;
        up.push_back(engine::RotateBy::create(kStep, 5 * sign));
        low.push_back(engine::RotateBy::create(kStep, -5 * sign));
    }
    _mouth1->runAction(seq(up));
    _mouth2->runAction(seq(low));
}

void S_grass_dionaea::recoverMouth() {
    // These turns also cancel out; the jaws come back to 0 through the RotateTo in breathe(),
    // which starts as they end.
    for (const auto& jaw : {_mouth1, _mouth2})
        jaw->runAction(seq({engine::RotateBy::create(1, -20), engine::RotateBy::create(1, 20)}));
    const double s = _size;
    runAction(seq({engine::ScaleTo::create(1, s, 0.9 * s), engine::ScaleTo::create(2, s)}));
    // The plant breathes again after 2 seconds but accepts insects and taps after 3, when the
    // state and _isRecover are reset together.
    runAction(seq({engine::DelayTime::create(2), call(*this, [](S_grass_dionaea& p) { p.breathe(); }), engine::DelayTime::create(1),
                   call(*this, [](S_grass_dionaea& p) {
                       p._state = kWaiting;
                       p._isRecover = false;
                   })}));
}

bool S_grass_dionaea::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Taps are swallowed while the mouth recovers or an earlier tap is still playing.
    if (_isRecover || _isTouch) return true;
    if (_state == kWaiting) {
        _isTouch = true;
        touchEffect();
    } else if (_eatNode.lock()) {
        foodBack();
        _isTouch = true;
    }
    return true;
}

// Wobbles both jaws in opposite directions by turns that sum to zero, on top of the breathing. The
// callback on the first jaw allows the next tap.
void S_grass_dionaea::touchEffect() {
    zk::soundEffect().play("sfx26109069");
    std::vector<ActionPtr> up, low;
    for (int i = 0; i < 6; ++i) {
        const double sign = i % 2 == 0 ? 1 : -1;
        low.push_back(engine::RotateBy::create(kStep, 10 * sign));
        up.push_back(engine::RotateBy::create(kStep, -10 * sign));
    }
    up.push_back(call(*this, [](S_grass_dionaea& p) { p._isTouch = false; }));
    _mouth2->runAction(seq(low));
    _mouth1->runAction(seq(up));
}

void S_grass_dionaea::quickOpenMouth() {
    _mouth1->stopAllActions();
    _mouth2->stopAllActions();
    // This cancels the digestion sequence, which would otherwise go on to delete the insect being
    // released.
    stopAllActions();
    _mouth2->runAction(seq({engine::RotateTo::create(kStep, 0), engine::RotateBy::create(kStep, -10),
                            engine::RotateBy::create(kStep, 10)}));
    // The state turns to kWaiting only when the jaws finish, after three kStep; an insect dropped
    // before that goes to the floor. The body's movement takes two kStep and is done before
    // breathe() resets it.
    _mouth1->runAction(seq({engine::RotateTo::create(kStep, 0), engine::RotateBy::create(kStep, 10),
                            engine::RotateBy::create(kStep, -10), call(*this, [](S_grass_dionaea& p) {
                                p._state = kWaiting;
                                p._isTouch = false;
                                p.breathe();
                            })}));
    const double s = _size;
    runAction(seq({both({engine::ScaleTo::create(kStep, s, 0.9 * s), engine::RotateBy::create(kStep, 10),
                         engine::SkewTo::create(kStep, 10, 0)}),
                   both({engine::ScaleTo::create(kStep, s, s), engine::RotateBy::create(kStep, -10),
                         engine::SkewTo::create(kStep, 0, 0)})}));
}

void S_grass_dionaea::foodBack() {
    auto insect = _eatNode.lock();
    quickOpenMouth();
    common::WorldRoot* bg = common::ZimoTool::instance().rootNode();
    if (!insect || !bg) return;
    // The world position has to be read before placeNode() gives the insect a new parent.
    const engine::Vec2 world = insect->getParent()->convertToWorldSpace(insect->getPosition());
    const engine::Vec2 pos = bg->convertToNodeSpace(world);
    common::PlaceParams p;
    p.pos = pos;
    p.high = 0;
    insect->placeNode(bg, p);
    if (insect->_categoryName == "d_worm")
        wormBack(pos);
    else
        butterflyBack();
}

void S_grass_dionaea::wormBack(const engine::Vec2& pos) {
    auto worm = _eatNode.lock();
    if (!worm) return;
    // From here the worm no longer counts as eaten, so leaving the scene does not delete its
    // record.
    _eatNode.reset();
    // Cancels the shrink and hide steps still running if the tap came early; setVisible below
    // undoes a hide that already happened.
    worm->stopAllActions();
    // It can be picked up again once it has landed.
    worm->_ignoreTouch = true;
    // Starts upside down so that the turn of 180 ends upright at 0.
    worm->setRotation(-180);
    worm->setVisible(true);
    std::weak_ptr<engine::Node> weak = worm->weak_from_this();
    // The big jump and two small bounces take 0.8 seconds and carry the worm 112 to the left and
    // 160 down.
    worm->runAction(seq({
        both({engine::ScaleTo::create(0.2, worm->_size), engine::JumpBy::create(0.6, {-100, -160}, 150, 1),
              engine::RotateBy::create(0.4, 180)}),
        engine::JumpBy::create(0.1, {-10, 0}, 10, 1),
        engine::JumpBy::create(0.1, {-2, 0}, 2, 1),
        engine::CallFunc::create([weak, pos] {
            auto w = std::dynamic_pointer_cast<common::DynamicNode>(weak.lock());
            if (!w) return;
            w->_ignoreTouch = false;
            // Saved after landing, so the data is not taken from a point in mid-air.
            w->updateNodeData();
            const double worldY = w->getParent() ? w->getParent()->convertToWorldSpace(w->getPosition()).y : 0;
            w->setLocalZOrder(static_cast<int>(-10 * (pos.y + w->getBottomY() - worldY)));
        }),
    }));
}

// Unlike the worm, the butterfly has no fall to wait for: its size, visibility and touch come back
// at once, and moveAction() sets it moving if it is a GenericItem.
void S_grass_dionaea::butterflyBack() {
    auto fly = _eatNode.lock();
    if (!fly) return;
    _eatNode.reset();
    fly->stopAllActions();
    fly->setScale(fly->_size);
    fly->setLocalZOrder(500);
    fly->setVisible(true);
    fly->_ignoreTouch = false;
    if (auto* item = dynamic_cast<common::GenericItem*>(fly.get())) item->moveAction();
}

void S_grass_dionaea::onExitTransitionStart() {
    // Leaving during digestion would cut off the sequence that deletes the insect's record, so the
    // record is removed here. After a release _eatNode is empty and nothing is deleted.
    if (_state != kEaten) return;
    if (auto insect = _eatNode.lock()) common::ZimoTool::instance().removeData(*insect);
}

}  // namespace korvel_mall
