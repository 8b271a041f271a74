/*
 * Takes a dropped node unless its category is the vehicles', and rests it on the floor no lower
 * than a fixed height. Returning false leaves the node untouched.
 */
#include "locations/korvel_garage/app/garage/node/S_wash_area.h"

#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

namespace korvel_garage {

void S_wash_area::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_wash_area";
    _imgName.clear();
    _anchor = engine::Vec2{0, 0};
}

void S_wash_area::onRender() {
    common::StaticNode::onRender();
    setContentSize(kSize);
    if (Main* m = Main::current()) m->_washArea = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_wash_area::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._categoryName == D_vehicle::kCategory) return false;
    placeFloor(node);
    return true;
}

void S_wash_area::placeFloor(common::DynamicNode& node) {
    // At its own size in the world (it is carried on the world root).
    node.setScale(node._size);
    engine::Vec2 floor = common::ZimoTool::instance().getFloorPoint(node);
    const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    // floor.y - offset.y is the height of the node's bottom. With floor.y 150 and offset.y 60 the
    // bottom would be at 90, so floor.y becomes 190 and the bottom lands on 130.
    if (floor.y - offset.y < kLowestBottom) {
        floor.y = kLowestBottom + offset.y;
        node.setPositionY(floor.y);
    }
    node.placeFloor(floor);
}

}  // namespace korvel_garage
