/*
 * Slides a glass pane between two fixed places, with the status as the source of its position. A
 * tap changes the status first and then moves the pane towards the matching place, ignoring taps
 * until it arrives.
 */
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_kitchen_cabinet2_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_kitchen_cabinet2_door";
    // Any stored value other than 2 counts as left, so the rest of the code meets just the two
    // known states.
    _status = common::Params::integer(params, "status", kLeft) == kRight ? kRight : kLeft;
    if (_imgName.empty()) _imgName = "home/static/kitchencabinet2/door1.png";
}

void S_kitchen_cabinet2_door::initData() {
    // The place is worked out from the status, whatever position the record held, and the record
    // is then brought into line with it.
    setPosition(placeOf(_status));
    updateNodeData();
}

void S_kitchen_cabinet2_door::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    setParam("status", _status);
}

bool S_kitchen_cabinet2_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

void S_kitchen_cabinet2_door::doorEvent() {
    if (_isDoorMove) return;
    _isDoorMove = true;
    _status = _status == kLeft ? kRight : kLeft;
    zk::soundEffect().play(kSlideSound);
    // The record takes the pane's destination at once, so a visit left mid-slide never
    // stores a place halfway (the status itself is written when the home is left).
    updateNodeData(placeOf(_status));
    // The flag is cleared only on arrival, so a second slide cannot start while this one is still
    // moving the pane.
    zk::A::at(this, {{"moveTo", kSlideTime, placeOf(_status)}, {"fn", [this] {
                                                                    _isDoorMove = false;
                                                                    updateNodeData(placeOf(_status));
                                                                }}});
}

bool S_kitchen_cabinet2_door::staticJudgeNode(common::DynamicNode& node, bool) {
    // The pane accepts the drop by sending it to the floor; returning false would leave the node
    // to be judged elsewhere.
    node.placeFloor();
    return true;
}

}  // namespace korvel_home
