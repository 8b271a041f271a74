/*
 * Moves a car and its spring in two ways: a short bounce after a tap, marked by _isTouch, and an
 * endless ride, marked by _isWork. A drop goes from staticJudgeNode to workAction, which cuts a
 * tap bounce short and lets startCycles run the loops of car, spring and rider; roleTouchBegan
 * ends them through stopWork. _isTouch also stays set during a ride, so that taps do nothing then.
 * Riders that are already children when the scene has been entered start their ride in
 * onEnterTransitionFinish.
 */
#include "locations/korvel_mall/app/toyshop/node/S_rockingcar.h"

#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

// Turns steps of 0.06 s into seconds: u(4) is 0.24.
constexpr double u(int units) { return units * S_rockingcar::kTime; }

engine::ActionPtr eased(engine::ActionIntervalPtr a, engine::Easing::Curve curve, double rate = 0) {
    return engine::Ease::create(std::move(a), engine::Easing(curve, rate));
}

engine::ActionPtr together(engine::ActionPtr a, engine::ActionPtr b) { return engine::Spawn::create({std::move(a), std::move(b)}); }

}  // namespace

void S_rockingcar::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_rockingcar";
    _canPlaceRole = true;
}

void S_rockingcar::loadDisplay() {
    _imgName = "toyshop/static/rockingcar/1.png";
    common::StaticNode::loadDisplay();
}

void S_rockingcar::loadOther() {
    _spring = engine::Sprite::create("toyshop/static/rockingcar/2.png");
    _spring->setAnchorPoint({0.5, 0});
    _spring->setPosition({102.2, 68.7});
    addChild(_spring);
    _car = engine::Sprite::create(kCarIdle);
    _car->setAnchorPoint({0.5, 0});
    _car->setPosition(kCarRest);
    addChild(_car, 500);
}

engine::Rect S_rockingcar::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = kDropReach;
    return box;
}

bool S_rockingcar::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const engine::Vec2 p = box.bottom;
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // _isWork stays set until the car is back at rest, so a character dropped within 0.2 s of the
    // last ride is refused as well.
    if (role && !_isWork && p.y > kMinY && p.x > 0 && p.x < kWidth) {
        // sitAction is called for adults too, but its result lowers only the seat of the others:
        // with a = 20 they sit at y 173.
        const double a = role->sitAction();
        const engine::Vec2 seat = role->_categoryName == "adult" ? kAdultSeat : engine::Vec2{kSeat.x, kSeat.y - a};
        common::PlaceParams params;
        params.pos = seat;
        params.noSnd = true;
        node.placeNode(this, params);
        // Comes after the placing, since the rider's loop moves it relative to where it sits and
        // takes its scale from its holder.
        workAction(node);
        zk::soundEffect().play(kMountSound);
        return true;
    }
    // Beside the car means behind it, and so does a drop right of x 40 from y 285 up. A character
    // refused at (100, 150) goes to the front.
    const bool behind = p.x <= 0 || p.x >= kWidth || (p.x > 40 && p.y >= kHeight);
    placeFloor(node, 0, behind);
    return true;
}

void S_rockingcar::stopTouch() {
    // Stopping the actions also drops the callback that would clear _isTouch. workAction sets the
    // mark for the ride right after this call, and roleTouchBegan clears it.
    _spring->stopAllActions();
    _car->stopAllActions();
    _spring->runAction(engine::ScaleTo::create(kRestTime, 1));
    _car->runAction(together(engine::ScaleTo::create(kRestTime, 1), engine::MoveTo::create(kRestTime, kCarRest)));
    if (_snd) zk::sound().stopSound(_snd);
    _snd = 0;
}

void S_rockingcar::workAction(common::DynamicNode& node) {
    // One rider at a time: a second call during a ride changes nothing, neither the rider nor the
    // loops.
    if (_isWork) return;
    _isWork = true;
    _car->setPicture(kCarRidden);
    stopTouch();
    _isTouch = true;
    _rider = node.shared_from_this();
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) role->play_happy();
    // The dip takes 0.25 s, longer than the 0.2 s return to rest that stopTouch has just started,
    // so that return is over before the loops begin.
    _car->runAction(engine::Sequence::create({engine::MoveBy::create(0.15, {0, -8}), engine::MoveBy::create(0.1, {0, 8}),
                                              engine::CallFunc::create([this] { startCycles(); })}));
}

void S_rockingcar::startCycles() {
    _car->stopAllActions();
    _spring->stopAllActions();
    // The loops of car, rider and spring each last 20 units, 1.2 s, which keeps them in step. A
    // change to the length of one step has to be made up in the same loop or carried into the
    // other two.
    const double x = kCarRest.x;
    // The car.
    _car->runAction(engine::Repeat::forever(engine::Sequence::create(
        {together(engine::ScaleTo::create(u(4), 0.9, 1), engine::MoveTo::create(u(4), {x, 127.9})),
         together(engine::ScaleTo::create(u(6), 1.15, 1.1),
                  eased(engine::MoveTo::create(u(6), {x, 85.7}), engine::Easing::Curve::SineIn)),
         together(eased(engine::ScaleTo::create(u(7), 1), engine::Easing::Curve::SineOut),
                  engine::MoveTo::create(u(7), kCarRest)),
         engine::ScaleTo::create(u(3), 0.9)})));
    // The rider, around its own size.
    if (auto rider = std::dynamic_pointer_cast<common::DynamicNode>(_rider.lock())) {
        // The scale that shows the rider at its own size: size 1 in a holder of size 2 gives 0.5.
        // The steps below multiply it, so large and small riders pulse alike.
        const double s = rider->_size / rider->holderSize();
        // The moves add up to nothing, 27 - 40 + 13 = 0, so the rider does not creep off the seat.
        // The action is kept so that stopWork can end it alone and leave the rider's other actions
        // running.
        _rockingAct = rider->runAction(engine::Repeat::forever(engine::Sequence::create(
            {together(engine::ScaleTo::create(u(4), 0.9 * s), engine::MoveBy::create(u(4), {0, 27})),
             together(engine::ScaleTo::create(u(6), 1.2 * s),
                      eased(engine::MoveBy::create(u(6), {0, -40}), engine::Easing::Curve::In, 3)),
             together(eased(engine::ScaleTo::create(u(7), s), engine::Easing::Curve::SineOut),
                      engine::MoveBy::create(u(7), {0, 13})),
             engine::ScaleTo::create(u(3), 0.8 * s)})));
    }
    // The spring, and the car's picture with it.
    _spring->runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::ScaleTo::create(u(4), 1, 1.7), eased(engine::ScaleTo::create(u(6), 1), engine::Easing::Curve::SineIn),
         engine::CallFunc::create([this] { _car->setPicture(kCarIdle); }), engine::DelayTime::create(u(5)),
         engine::CallFunc::create([this] { _car->setPicture(kCarRidden); }), engine::DelayTime::create(u(5))})));
    _workSnd = zk::soundEffect().play(kRideSound);
    common::Tool::setEffect(static_cast<int>(_workSnd), {getPositionX(), 0});
}

void S_rockingcar::stopWork(common::DynamicNode&) {
    if (!_isWork) return;
    _spring->stopAllActions();
    _spring->runAction(engine::ScaleTo::create(kRestTime, 1));
    _car->stopAllActions();
    _car->setPicture(kCarIdle);
    // _isWork is cleared only when the car has reached its rest point, so no new ride can start
    // from a half-returned car.
    _car->runAction(engine::Sequence::create(
        {together(engine::ScaleTo::create(kRestTime, 1), engine::MoveTo::create(kRestTime, kCarRest)),
         engine::CallFunc::create([this] { _isWork = false; })}));
    if (_workSnd) {
        zk::sound().stopSoundArea(_workSnd);
        zk::sound().stopSound(_workSnd);
        _workSnd = 0;
    }
    // The rider is held weakly and may be gone already; then there is no bounce left to stop.
    if (auto rider = _rider.lock(); rider && _rockingAct) rider->stopAction(_rockingAct);
    _rockingAct = nullptr;
    _rider.reset();
}

void S_rockingcar::roleTouchBegan(common::DynamicNode& node) {
    // stopWork leaves this mark alone, so without this line the car would ignore taps after its
    // first ride.
    _isTouch = false;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) role->recovery();
    stopWork(node);
}

bool S_rockingcar::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // False during a bounce or a ride: the car does not take the touch then.
    if (_isTouch) return false;
    touchAction();
    return true;
}

void S_rockingcar::touchAction() {
    if (_isTouch) return;
    _isTouch = true;
    _snd = zk::soundEffect().play(kTapSound);
    const double x = kCarRest.x;
    // Five steps of 0.3 s, 1.5 s in all, matched by the spring below: it is pressed to 0.9 while
    // the car is at 94.9 and stretched to 1.5 at 123.5. The last step sets absolute values, so
    // nothing of the ScaleBy steps remains.
    _car->runAction(engine::Sequence::create(
        {together(engine::MoveTo::create(0.3, {x, 94.9}), engine::ScaleBy::create(0.3, 1.03, 0.97)),
         together(engine::MoveTo::create(0.3, {x, 123.5}), engine::ScaleTo::create(0.3, 0.97, 1.03)),
         together(engine::MoveTo::create(0.3, {x, 94.9}), engine::ScaleBy::create(0.3, 1.03, 0.97)),
         together(engine::MoveTo::create(0.3, {x, 123.5}), engine::ScaleTo::create(0.3, 0.97, 1.03)),
         together(eased(engine::MoveTo::create(0.3, kCarRest), engine::Easing::Curve::SineOut), engine::ScaleTo::create(0.3, 1)),
         engine::CallFunc::create([this] { _isTouch = false; })}));
    _spring->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3, 1, 0.9), engine::ScaleTo::create(0.3, 1, 1.5), engine::ScaleTo::create(0.3, 1, 0.9),
         engine::ScaleTo::create(0.3, 1, 1.5), eased(engine::ScaleTo::create(0.3, 1), engine::Easing::Curve::SineOut)}));
}

void S_rockingcar::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // Gathered first, so that the child list is not being walked while workAction runs. If there
    // are several, the first one gets the ride.
    std::vector<std::shared_ptr<common::DynamicNode>> riders;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && (d->isItem() || d->isRole())) riders.push_back(d);
    for (const auto& d : riders) workAction(*d);
}

}  // namespace korvel_mall::toyshop
