/*
 * Draws the bed with its earth and routes drops: to the toilet seat while the door is open,
 * otherwise to the floor.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_parterre.h"

#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

namespace korvel_mermaidpark {

void S_parterre::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_parterre";
    _imgName = "park/static/parterre/1.png";
    _ignoreTouch = true;
}

void S_parterre::loadOther() {
    auto earth = engine::Sprite::create("park/static/parterre/2.png");
    earth->setAnchorPoint({0, 0});
    earth->setPosition(kEarthAt);
    // The negative z puts the earth behind the bed's own picture.
    addChild(earth, -1);
}

engine::Rect S_parterre::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows, so the box keeps its bottom edge.
    box.size.height *= kBoxHeightFactor;
    return box;
}

bool S_parterre::staticJudgeNode(common::DynamicNode& node, bool) {
    if (Main* m = Main::current()) {
        auto door = std::dynamic_pointer_cast<common::SceneObject>(m->_toiletDoor.lock());
        auto seat = m->_closestool.lock();
        // A seat that refuses the node lets it fall through to the floor below.
        if (door && door->_status == 1 && seat && seat->staticJudgeNode(node)) return true;
    }
    placeFloor(node, kFloorDisy);
    return true;
}

}  // namespace korvel_mermaidpark
