/*
 * Shows the door as one sprite whose picture, place and depth follow the status, and switches that
 * status on each tap. Opening takes effect at once, while closing runs a short sequence on the
 * sprite and blocks taps until it ends. The new status goes into the record on each change, so the
 * door is built in the same state next time.
 */
#include "locations/korvel_home/app/home/node/S_home_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kOpenSound = "sfx26109032";
constexpr const char* kCloseSound = "sfx26109033";
constexpr engine::Size kSize{293, 380};
constexpr int kDoorDepth = 50;
}  // namespace

void S_home_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_home_door";
    _status = common::Params::integer(params, "status", kClosed);
    _imgNamePre = common::Params::text(params, "imgNamePre", "home/background/door/");
    _isFilpX = common::Params::boolean(params, "isFilpX", false);
    _openPos = common::Params::point(params, "openPos", _openPos);
}

void S_home_door::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
    // A flipped door hangs from its right edge because initData mirrors it: the two together keep
    // it on the same side of its position as an unflipped one.
    setAnchorPoint(_isFilpX ? engine::Vec2{1, 0.5} : engine::Vec2{0, 0.5});
    _door = engine::Sprite::create(_imgNamePre + (_status == kOpen ? "2.png" : "1.png"));
    _door->setPosition(_status == kOpen ? _openPos : _closePos);
    addChild(_door, kDoorDepth);
}

void S_home_door::initData() {
    // Taking the absolute value first means a scale that is already negative stays mirrored
    // instead of being turned back.
    if (_isFilpX) setScaleX(-std::abs(getScaleX()));
    if (_status == kOpen) {
        _door->setPosition(_openPos);
        setLocalZOrder(kRestoredOpenDepth);
    }
}

bool S_home_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

void S_home_door::doorEvent() {
    // Only closing sets this flag, so a door that has just been opened can be shut again at once.
    if (_isDoorMove) return;
    _status = _status == kClosed ? kOpen : kClosed;
    if (_status == kClosed) closeDoor();
    else openDoor();
    // Written into the record; the layout reaches storage with the scene tool's next save.
    setParam("status", _status);
}

void S_home_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    _door->setPosition(_openPos);
    _door->setPicture(_imgNamePre + "2.png");
    setLocalZOrder(kOpenedDepth);
}

void S_home_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    _isDoorMove = true;
    // The sequence belongs to the sprite, so it holds the door weakly: a strong pointer would make
    // door, sprite and action own each other, and a bare one could outlive the door.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<S_home_door>(weak.lock()); };
    _door->runAction(engine::Sequence::create({
        engine::CallFunc::create([self] {
            if (auto d = self()) {
                d->setLocalZOrder(kClosedDepth);
                d->_door->setPicture(d->_imgNamePre + "1.png");
                d->_door->setPosition(d->_closePos);
            }
        }),
        engine::ScaleTo::create(0.1, 0.97),
        engine::ScaleTo::create(0.05, 1),
        engine::CallFunc::create([self] {
            if (auto d = self()) d->_isDoorMove = false;
        }),
    }));
}

bool S_home_door::staticJudgeNode(common::DynamicNode& node, bool) {
    // The push is made before refusing, so the search for a place goes on from the new x: a node
    // at 100 continues from 150.
    node.setPositionX(node.getPositionX() + kDropPush);
    return false;
}

}  // namespace korvel_home
