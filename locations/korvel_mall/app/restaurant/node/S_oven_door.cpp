/*
 * Keeps the door's state in _status and lets a tap flip it. ctor settles the status and takes the
 * first picture from it; later changes go through setOpen, which moves status, picture and record
 * together.
 */
#include "locations/korvel_mall/app/restaurant/node/S_oven_door.h"

#include "common/bases/S_baseSwingDoor.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::restaurant {

std::string S_oven_door::picture(bool open) { return open ? "restaurant/static/oven/door/5.png" : "restaurant/static/oven/door/1.png"; }

void S_oven_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_oven_door";
    // A saved status other than 1 becomes 0, so the picture chosen next always fits it.
    if (_status != kOpen) _status = kClosed;
    _imgName = picture(isOpen());
}

void S_oven_door::loadOther() {
    // Under a parent that is no S_oven the door simply stays unregistered.
    if (auto* oven = dynamic_cast<S_oven*>(getParent()))
        oven->_door = std::static_pointer_cast<S_oven_door>(shared_from_this());
}

bool S_oven_door::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Flip first: the sound below is chosen from the new state.
    setOpen(!isOpen());
    // A hinged appliance door: the door family's cupboard sounds.
    zk::soundEffect().play(isOpen() ? common::S_baseSwingDoor::kCupboardOpen : common::S_baseSwingDoor::kCupboardClose);
    return true;
}

void S_oven_door::setOpen(bool open) {
    _status = open ? kOpen : kClosed;
    setPicture(picture(open));
    setParam("status", _status);
}

std::optional<double> S_oven_door::guideAction(bool) {
    common::ActionFn::slowAction2(*this, std::nullopt, 0.5);
    return std::nullopt;
}

}  // namespace korvel_mall::restaurant
