/*
 * Finds the floor point through ZimoTool and hands it to placeFloor; the size test is strict, so a
 * side equal to the limit fails.
 */
#include "locations/korvel_mall/app/select/node/GardenDrop.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall {

void GardenDrop::toFloorBelow(common::DynamicNode& node) {
    node.placeFloor(common::ZimoTool::instance().getFloorPoint(node));
}

bool GardenDrop::smallerThan(const common::DynamicNode& node, double limit) {
    const engine::Rect box = node.getWorldBoundingBox();
    return box.size.width < limit && box.size.height < limit;
}

}  // namespace korvel_mall
