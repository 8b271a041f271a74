/*
 * Reads the egg's type and reward from params and, unless a picture is already set, derives one
 * before the base loads it: type 3 gives common/egg2/3.png.
 */
#include "common/objects/D_egg2.h"

#include "common/records/Params.h"

namespace common {

void D_egg2::ctor(const nlohmann::json& params) {
    DynamicNode::ctor(params);
    _categoryName = "d_egg2";
    _type = Params::integer(params, "type", 1);
    _reward = Params::integer(params, "reward", 0);
}

void D_egg2::loadDisplay() {
    if (_imgName.empty()) _imgName = kPictureFolder + std::to_string(_type) + ".png";
    DynamicNode::loadDisplay();
}

}  // namespace common
