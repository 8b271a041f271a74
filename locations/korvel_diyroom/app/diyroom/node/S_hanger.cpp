/*
 * Sets up a wardrobe hanger and hangs a garment on it without a sound.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_hanger.h"

#include "common/objects/DynamicNode.h"

namespace korvel_diyroom {

void S_hanger::ctor(const nlohmann::json& params) {
    common::S_baseHanger::ctor(params);
    _categoryName = "s_hanger";
    _point = kHangPoint;
}

void S_hanger::placeNodeToHanger(common::DynamicNode& node) {
    // Must come first: the position it leaves on the garment is read below as placeNode's target.
    setClothPos(node);
    common::PlaceParams p;
    p.pos = node.getPosition();
    p.z = kGarmentZ;
    p.high = kHangHop;
    p.noSnd = true;
    node.placeNode(this, p);
    setClothesNode(node);
}

}  // namespace korvel_diyroom
