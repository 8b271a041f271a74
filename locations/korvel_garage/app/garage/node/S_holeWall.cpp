/*
 * Decides whether a dropped item hangs on the pegboard or falls. staticJudgeNode() checks the
 * item's size, then looks for hung items under the middle of its box, then lets the shelf rule
 * place it.
 */
#include "locations/korvel_garage/app/garage/node/S_holeWall.h"

#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// 0.6 W < 120, 0.6 H < 60; P.x - 0.3 W > 30 and P.x + 0.3 W < cw - 30; P.y > 30 ->
// [40, 200]; the anchor kept 30 inside; placed quietly, then the pegboard's sound.
const ShelfRule S_holeWall::kRule = [] {
    ShelfRule r;
    r.sizeFactor = 0.6;
    // Measured after the factor 0.6: an item 190 wide counts as 114 and fits, one 200 wide counts
    // as 120 and does not.
    r.maxW = 120;
    r.maxH = 60;
    r.lo = r.hi = 30;
    r.windowHalf = 1;
    r.bands = {{30, false, 40, 200}};
    r.clampLo = r.clampHi = 30;
    r.offsetBeforeClamp = true;
    r.noSnd = true;
    r.sound = "sfx26119009";
    return r;
}();

void S_holeWall::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = kCategory;
    _imgName = "garage/static/holewall/1.png";
}

void S_holeWall::loadOther() {
    auto front = engine::Sprite::create("garage/static/holewall/2.png");
    front->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(front);
}

engine::Rect S_holeWall::middle(const engine::Rect& box) {
    // A 100 x 50 box at (100, 50) becomes 60 x 30 at (120, 60), so hung items may overlap at their
    // edges.
    return {box.origin.x + 0.2 * box.size.width, box.origin.y + 0.2 * box.size.height, 0.6 * box.size.width,
            0.6 * box.size.height};
}

bool S_holeWall::hungItemIn(const engine::Rect& rect, const common::DynamicNode& except) {
    for (common::SceneObject* o : common::ZimoTool::instance().getNodesByRect(rect, {"DynamicNode"})) {
        if (o == &except) continue;
        auto* holder = dynamic_cast<common::SceneObject*>(o->getParent());
        if (holder && holder->_categoryName == kCategory) return true;
    }
    return false;
}

bool S_holeWall::staticJudgeNode(common::DynamicNode& node, bool) {
    // The order matters: placeByRule() runs only once size and overlap have passed. The drop
    // counts as handled either way.
    if (!accepts(node) || hungItemIn(middle(node.getWorldBoundingBox()), node) || !placeByRule(node))
        toFloor(node);
    return true;
}

}  // namespace korvel_garage
