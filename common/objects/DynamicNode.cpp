/*
 * Moves an item into a parent, onto the floor or over furniture by settling its position first and
 * leaving the placement to ZimoTool, and answers what keeps the item and whether it carries a
 * character.
 */
#include "common/objects/DynamicNode.h"

#include <functional>

#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"

namespace common {

DynamicNode::DynamicNode() { _myType = "DynamicNode"; }

void DynamicNode::placeNode(engine::Node* parent, const PlaceParams& params) {
    if (params.pos) setPosition(*params.pos);
    if (params.angle) setRotation(*params.angle);
    ZimoTool::instance().placeNode(this, parent, params);
}

std::optional<double> DynamicNode::placeFloor(std::optional<engine::Vec2> point) {
    PlaceParams p;
    p.pos = point ? *point : ZimoTool::instance().getFloorPoint(*this);
    return ZimoTool::instance().placeNodeToFloor(this, p);
}

void DynamicNode::placeStaticNode(std::optional<engine::Vec2> screenPoint) {
    // Without a parent there is no space to convert into, so the point is ignored.
    if (screenPoint && getParent()) setPosition(getParent()->convertToNodeSpace(*screenPoint));
    ZimoTool::instance().dropNode(*this);
}

// Climbs the holders until a piece is met, remembering the last item passed: for a cup on a tray
// on a shelf it returns the shelf with the tray.
DynamicNode::Keeper DynamicNode::keeper() const {
    const DynamicNode* item = this;
    for (SceneObjectPtr h = holder(); h; h = h->holder()) {
        if (auto piece = std::dynamic_pointer_cast<StaticNode>(h)) return {piece, item};
        if (auto* carrier = dynamic_cast<const DynamicNode*>(h.get())) item = carrier;
    }
    return {};
}

// Searches the whole subtree, not just direct children; the node itself is not counted.
bool DynamicNode::carriesCharacter() const {
    std::function<bool(const engine::Node&)> below = [&below](const engine::Node& n) {
        for (const auto& c : n.getChildren()) {
            if (auto* o = dynamic_cast<const SceneObject*>(c.get()); o && o->isRole()) return true;
            if (below(*c)) return true;
        }
        return false;
    };
    return below(*this);
}

void DynamicNode::setNodeStatus(int status) {
    _status = status;
    setParam("status", status);
    updateNodeData();
}

}  // namespace common
