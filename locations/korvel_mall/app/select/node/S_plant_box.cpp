/*
 * Sets up a box with a fixed picture that ignores touches and drop detection, and registers it
 * with the current main layer if there is one.
 */
#include "locations/korvel_mall/app/select/node/S_plant_box.h"

#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {

void S_plant_box::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_plant_box";
    _imgName = "select/4/static/plant_box/plant_box.png";
    _ignoreDetect = true;
    _ignoreTouch = true;
}

void S_plant_box::loadOther() {
    if (Main* m = Main::current()) m->_plant_box = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

}  // namespace korvel_mall
