/*
 * Reads the type in ctor and centres the matching number picture on the screen in loadOther.
 */
#include "locations/korvel_mall/app/select/node/S_adScreen3.h"

#include "common/records/Params.h"

namespace korvel_mall {

void S_adScreen3::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    _type = common::Params::integer(params, "type", 0);
}

void S_adScreen3::loadOther() {
    // Type 3 loads floornum3.png; the default 0 leaves _number null.
    if (_type < 1 || _type > 4) return;
    _number = engine::Sprite::create("common/elevator/floornum" + std::to_string(_type) + ".png");
    const engine::Size s = getContentSize();
    _number->setPosition(s.width / 2, s.height / 2);
    addChild(_number, 1);
}

}  // namespace korvel_mall
