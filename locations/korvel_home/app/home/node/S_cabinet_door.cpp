/*
 * Swings a cupboard door between two fixed places and keeps its state in the record. A tap goes
 * through doorEvent, which flips _status and hands over to openDoor or closeDoor, while
 * _isDoorMove holds off further taps until the move is done. Opening finishes at once; closing
 * ends with a short squash, and only then does the door take drops again.
 */
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_cabinet_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_cabinet_door";
    _status = common::Params::integer(params, "status", kClosed);
    // Any saved value other than 2 counts as closed, so picture and doorEvent only meet 1 or 2.
    if (_status != kOpen) _status = kClosed;
    _imgNamePre = common::Params::text(params, "imgNamePre", "home/static/cabinet/door/");
    _isFilpX = common::Params::boolean(params, "isFilpX", false);
    _closePos = _position;
    // Without an openPos the door opens where it stands and only its picture changes.
    _openPos = common::Params::point(params, "openPos", _closePos);
    // The hinge is the door's left edge, or its right edge when mirrored.
    _anchor = _isFilpX ? engine::Vec2{1, 0.5} : engine::Vec2{0, 0.5};
    _imgName = picture(_status);
}

void S_cabinet_door::initData() {
    setFlippedX(_isFilpX);
    if (_status == kOpen) {
        setPosition(_openPos);
        _ignoreDetect = true;
    }
    // Stores the closed place even for an open door. ctor reads the stored position as _closePos,
    // so storing the open place would shift the door on the next visit.
    updateNodeData(_closePos);
}

bool S_cabinet_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

void S_cabinet_door::doorEvent() {
    if (_isDoorMove) return;
    _isDoorMove = true;
    // 1 % 2 + 1 is 2 and 2 % 2 + 1 is 1, so each tap swaps the two states.
    _status = _status % 2 + 1;
    if (_status == kClosed) closeDoor();
    else openDoor();
    setParam("status", _status);
}

void S_cabinet_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    setPosition(_openPos);
    setPicture(picture(kOpen));
    updateNodeData(_closePos);
    _isDoorMove = false;
    _ignoreDetect = true;
}

void S_cabinet_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    setPicture(picture(kClosed));
    setPosition(_closePos);
    updateNodeData(_closePos);
    // The resting scale is read before the squash. The busy flag keeps a second close from reading
    // a half-squashed scale and leaving the door smaller.
    const double sx = getScaleX(), sy = getScaleY();
    zk::A::at(this, {{"scaleTo", kSquashTime, sx * kSquash, sy * kSquash},
                     {"scaleTo", kBackTime, sx, sy},
                     {"fn", [this] {
                          // Runs 0.15 seconds after the close began; until then taps do nothing
                          // and drops pass the door by.
                          _isDoorMove = false;
                          _ignoreDetect = false;
                      }}});
}

bool S_cabinet_door::staticJudgeNode(common::DynamicNode& node, bool) {
    node.placeFloor();
    return true;
}

}  // namespace korvel_home
