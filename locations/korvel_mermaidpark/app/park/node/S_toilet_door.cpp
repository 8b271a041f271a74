/*
 * Runs the door as a two-state switch whose picture, saved values and drop handling all follow
 * _status. A tap goes from onTouchBegan2 through doorEvent to openDoor or closeDoor, with
 * _isDoorMove held until that change is done. The occupancy sign is stored separately by
 * changeStatus and only reaches the screen through closeDoor.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_door.h"

#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_carton.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_toilet_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_toilet_door";
    _anchor = engine::Vec2{0, 0.5};
    // Only an exact kOpen or kOccupied is kept; a missing or unexpected saved value becomes closed
    // and vacant, so closedPicture is built from 1 or 2.
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    _useStatus = common::Params::integer(params, "useStatus", kVacant) == kOccupied ? kOccupied : kVacant;
    _imgName = _status == kOpen ? kOpenPicture : closedPicture(_useStatus);
}

std::string S_toilet_door::closedPicture(int useStatus) {
    return "park/static/toilet/door/frame" + std::to_string(useStatus) + "/1.png";
}

void S_toilet_door::initData() {
    if (Main* m = Main::current()) m->_toiletDoor = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    if (_status == kOpen) setPicture(kOpenPicture);
}

bool S_toilet_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isDoorMove) return true;
    _isDoorMove = true;
    doorEvent();
    return true;
}

void S_toilet_door::doorEvent() {
    // Turns 1 into 2 and 2 into 1. The new state is stored before the door changes, as the branch
    // below reads it.
    _status = _status % 2 + 1;
    setParam("status", _status);
    if (_status == kOpen) openDoor();
    else closeDoor();
}

void S_toilet_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    setPicture(kOpenPicture);
    // Opening has no animation, so the guard is released at once; closeDoor keeps it for the 0.15
    // seconds of its bounce.
    _isDoorMove = false;
    updateNodeData();
    if (Main* m = Main::current())
        if (auto carton = std::dynamic_pointer_cast<S_carton>(m->_carton.lock())) carton->paperGuide();
}

void S_toilet_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    setPicture(closedPicture(_useStatus));
    // The bounce is relative to the resting scale: with s at 1 the door dips to 0.92 and returns
    // to 1.
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", 0.1, 0.92 * s},
                 {"scaleTo", 0.05, s},
                 {"fn",
                  [this] {
                      updateNodeData();
                      _isDoorMove = false;
                  }}})
        .at(this);
}

void S_toilet_door::changeStatus(std::optional<int> status) {
    _useStatus = status ? (*status == kOccupied ? kOccupied : kVacant) : (_useStatus == kVacant ? kOccupied : kVacant);
    setParam("useStatus", _useStatus);
}

// An open door without a registered seat refuses the drop, as does a closed one whose parent is
// not a StaticNode.
bool S_toilet_door::staticJudgeNode(common::DynamicNode& node, bool) {
    if (_status == kOpen) {
        Main* m = Main::current();
        auto seat = m ? m->_closestool.lock() : nullptr;
        return seat && seat->staticJudgeNode(node);
    }
    auto* shell = dynamic_cast<common::StaticNode*>(getParent());
    return shell && shell->staticJudgeNode(node);
}

}  // namespace korvel_mermaidpark
