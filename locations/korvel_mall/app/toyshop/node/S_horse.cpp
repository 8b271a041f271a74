/*
 * Seats one character at a time, keeps horse and rider moving, and wobbles when tapped empty.
 * _status is 1 while ridden and 0 when free, and both drops and taps check it. A ride begins in
 * workAction, after a drop or when the scene opens with a rider already among the children, and
 * roleTouchBegan ends it through stopWork. Ride and wobble share _snd and _isTouch, so starting a
 * ride first stops the wobble and its sound.
 */
#include "locations/korvel_mall/app/toyshop/node/S_horse.h"

#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

// The angles are absolute, so the swing cannot drift. The first stroke goes from the present angle
// to +angle; after that it runs between the two ends, one full cycle taking 2t, or 1.2 s for the
// horse.
engine::ActionPtr rockBetween(double angle, double t) {
    const engine::Easing inOut(engine::Easing::Curve::SineInOut);
    return engine::Repeat::forever(engine::Sequence::create(
        {engine::Ease::create(engine::RotateTo::create(t, angle), inOut),
         engine::Ease::create(engine::RotateTo::create(t, -angle), inOut)}));
}

}  // namespace

void S_horse::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_horse";
    _canPlaceRole = true;
    // Anything but 1 counts as free, so a missing or odd saved value cannot block the seat.
    if (_status != 1) _status = 0;
}

void S_horse::loadDisplay() {
    _imgName = "toyshop/static/horse.png";
    common::StaticNode::loadDisplay();
}

bool S_horse::staticJudgeNode(common::DynamicNode& node, bool) {
    const double size = kRiderScale * node._size;
    node.setScale(size / node.holderSize());
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const engine::Vec2 p = box.bottom;
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (role && _status == 0 && p.y >= 0 && p.x > 0 && p.x < kWidth) {
        _status = 1;
        const double a = role->sitAction();
        partNodeFall(*role);
        common::PlaceParams params;
        params.size = size;
        // The seat is lowered by what sitAction returned: with a = 30 the rider's bottom goes to y
        // 110.
        placeBottomAt(node, {kSeat.x, kSeat.y - a}, params);
        workAction(node);
        return true;
    }
    // Beside or above the horse means behind it, with one exception: a node 200 or wider let go to
    // the left goes in front, unless it was dropped above 170. At x = -10 and y = 50, a width of
    // 150 goes behind and 220 in front.
    const bool behind = (p.x <= 0 && box.width < 200) || p.x >= kWidth || p.y > kTopBand;
    placeFloor(node, 0, behind);
    return true;
}

void S_horse::partNodeFall(common::RoleNode& role) {
    if (role.getCascadeBoundingBox().size.height > kTallRider) role.roleNodeFall();
    else role.setIgnoreDetect(true);
}

void S_horse::workAction(common::DynamicNode& node) {
    // A ride already running is left alone, so a second call does not stack another rocking action
    // or sound.
    if (_workAct) return;
    if (_swingAct2) {
        stopAction(_swingAct2);
        _swingAct2 = nullptr;
    }
    if (_snd) zk::sound().stopSound(_snd);
    _snd = zk::soundEffect().play(kRideSound);
    common::Tool::setEffect(static_cast<int>(_snd), {getPositionX(), 0});
    if (!_particle) {
        _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle(kParticle, this, false));
        _particle->setPosition({getContentSize().width / 2, 140});
        _particle->setLocalZOrder(500);
    } else {
        // The sparkle is built on the first ride only; stopWork merely stops it, and later rides
        // restart it here.
        _particle->resetSystem();
    }
    _workAct = runAction(rockBetween(kRock, kRockTime));
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    role->play_happy();
    if (common::RolePart* head = role->partNode(common::RoleNode::kHeadPart)) {
        // The nod starts half a second after the rocking. The bare head pointer is used by an
        // action that the head itself runs.
        head->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5), engine::CallFunc::create([head] { head->runAction(rockBetween(kNod, kNodTime)); })}));
    }
}

void S_horse::stopWork() {
    // With no ride on, nothing is touched, so a tap wobble in progress goes on.
    if (!_workAct) return;
    stopAction(_workAct);
    _workAct = nullptr;
    // A ride may have cut a wobble short with _isTouch still set; clearing it lets the horse
    // answer taps again.
    _isTouch = false;
    // Rocking can stop at any angle, so the horse is turned upright from wherever it is.
    runAction(engine::RotateTo::create(0.2, 0));
    if (_snd) {
        zk::sound().stopSoundArea(_snd);
        zk::sound().stopSound(_snd);
        _snd = 0;
    }
    if (_particle) _particle->stopSystem();
}

void S_horse::roleTouchBegan(common::DynamicNode& node) {
    _status = 0;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        if (common::RolePart* head = role->partNode(common::RoleNode::kHeadPart)) {
            // The nod repeats without end, so it is stopped and the head straightened before the
            // rider leaves.
            head->stopAllActions();
            head->setRotation(0);
        }
        role->setIgnoreDetect();
        role->recovery();
    }
    stopWork();
}

bool S_horse::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch || _status == 1) return false;
    _isTouch = true;
    _snd = zk::soundEffect().play(kRideSound);
    common::ActionFn::SwingOptions swing;
    swing.frequency = 0.45;
    swing.amplitude = 0.8;
    swing.callback = [this] {
        _isTouch = false;
        _swingAct2 = nullptr;
        if (_snd) zk::sound().stopSound(_snd);
        _snd = 0;
    };
    _swingAct2 = common::ActionFn::swingAction2(*this, swing);
    return false;
}

void S_horse::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // Riders are gathered first because workAction may add the sparkle as a child, which would
    // change the list being walked.
    std::vector<std::shared_ptr<common::DynamicNode>> riders;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && (d->isItem() || d->isRole())) riders.push_back(d);
    for (const auto& d : riders) {
        _status = 1;
        d->setScale(kRiderScale * d->_size / d->holderSize());
        workAction(*d);
    }
}

}  // namespace korvel_mall::toyshop
