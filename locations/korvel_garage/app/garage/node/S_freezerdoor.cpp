/*
 * Flips a door between open and closed, changes its picture to match and lets the parent freezer
 * adjust its cold air.
 */
#include "locations/korvel_garage/app/garage/node/S_freezerdoor.h"

#include "locations/korvel_garage/app/garage/node/S_freezer.h"

namespace korvel_garage {

void S_freezerdoor::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_freezerdoor";
    _ignoreDetect = true;
    _imgName = picture();
}

std::string S_freezerdoor::picture() const {
    // Tag 2 gives door2.png when closed and door2_open.png when open.
    return "garage/static/freezer/door" + std::to_string(_tag) + (_isOpen ? "_open" : "") + ".png";
}

void S_freezerdoor::loadOther() {
    if (auto* freezer = dynamic_cast<S_freezer*>(getParent())) {
        auto self = std::static_pointer_cast<S_freezerdoor>(shared_from_this());
        // Any tag other than 2 registers as door 1, the same split as in doorEvent().
        if (_tag == 2) freezer->_door2 = self;
        else freezer->_door1 = self;
    }
}

void S_freezerdoor::doorEvent() {
    // The flag changes first, since picture() and loadParticle() both read it.
    _isOpen = !_isOpen;
    setPicture(picture());
    if (auto* freezer = dynamic_cast<S_freezer*>(getParent())) freezer->loadParticle(_tag == 2 ? 2 : 1);
}

}  // namespace korvel_garage
