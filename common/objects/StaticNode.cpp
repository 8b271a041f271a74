#include "common/objects/StaticNode.h"

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"

namespace common {

StaticNode::StaticNode() { _myType = "StaticNode"; }

void StaticNode::placeFloor(DynamicNode& thing, double disy, bool behind) {
    ZimoTool& zt = ZimoTool::instance();
    WorldRoot* root = zt.rootNode();
    const double scale = root && root->getScaleX() != 0 ? root->getScaleX() : 1;
    BaseMainLayer* layer = zt.mainLayer();
    engine::Node* floor = layer ? layer->getFloorNode(&thing, this) : root;
    if (!floor || !thing.getParent()) return;

    const double pieceBottom = getBottomY();
    engine::Vec2 anchorWorld = thing.getParent()->convertToWorldSpace(thing.getPosition());
    // The floor shows the thing at its own size: its bottom is taken at that size, so that
    // a piece that shows it smaller meanwhile (as a seat does) does not send it lower.
    const double shown = thing.getParent()->convertToWorldSpace({0, thing.getScaleY()}).y -
                         thing.getParent()->convertToWorldSpace({0, 0}).y;
    const double landing = floor->convertToWorldSpace({0, thing._size}).y - floor->convertToWorldSpace({0, 0}).y;
    const double grow = shown > 0 && landing > 0 ? landing / shown : 1;
    const double thingBottom = anchorWorld.y - (anchorWorld.y - thing.getBottomY()) * grow;
    const double line = pieceBottom + disy;
    if (!behind && thingBottom > line) {
        double target = line;
        if (pieceBottom >= 10 * scale) target -= static_cast<double>(engine::Random::instance().integer(5, 10)) * scale;
        anchorWorld.y += target - thingBottom;
        // A piece whose lowest edge moves (a rocking chair) may draw the line below the
        // floor's lower edge: its landing is kept on the floor. Any other piece at an end of
        // the world sends it down within the floor's ends, where a finger finds it on some scroll.
        if (root && keepsLandingOnFloor()) {
            const engine::Vec2 bottomWorld{thing.getCascadeBoundingBox().midX(), target};
            const engine::Vec2 bottom = root->convertToNodeSpace(bottomWorld);
            anchorWorld = anchorWorld + (root->convertToWorldSpace(zt.keepOnFloor(bottom)) - bottomWorld);
        } else if (root) {
            engine::Vec2 inRoot = root->convertToNodeSpace(anchorWorld);
            inRoot.x = zt.withinFloorEnds(inRoot.x);
            anchorWorld = root->convertToWorldSpace(inRoot);
        }
        thing.placeFloor(floorPointRule(floor->convertToNodeSpace(anchorWorld)));
        return;
    }
    thing.placeFloor(floorPointRule(zt.getFloorPoint(thing, this)));
}

void StaticNode::releaseHeld() {
    ZimoTool& zt = ZimoTool::instance();
    auto keep = shared_from_this();
    std::vector<std::shared_ptr<DynamicNode>> held;
    for (const SceneObjectPtr& o : zt.builtObjects()) {
        auto thing = std::dynamic_pointer_cast<DynamicNode>(o);
        if (!thing || !thing->getParent() || thing->isCleanedUp()) continue;
        // Held by this piece through pieces only: a thing that lies on an item stays on it.
        for (SceneObjectPtr h = thing->holder(); h; h = h->holder()) {
            if (h.get() == this) {
                held.push_back(thing);
                break;
            }
            if (dynamic_cast<DynamicNode*>(h.get())) break;
        }
    }
    for (const auto& thing : held) {
        if (!thing->getParent()) continue;  // a pick-up call took it away
        zt.pickNode(*thing);
        PlaceParams params;
        params.pos = zt.getFloorPoint(*thing);
        zt.placeNodeToFloor(thing.get(), params);
    }
}

engine::Vec2 StaticNode::referencePoint(const SceneObject& node, bool interactiveBox) const {
    engine::Rect box = interactiveBox ? node.getInteractiveBox() : node.getWorldBoundingBox();
    return convertToNodeSpace({box.midX(), box.minY()});
}

double StaticNode::referenceWidth(const SceneObject& node, bool interactiveBox) const {
    engine::Rect box = interactiveBox ? node.getInteractiveBox() : node.getWorldBoundingBox();
    return convertToNodeSpace({box.maxX(), box.minY()}).x - convertToNodeSpace({box.minX(), box.minY()}).x;
}

void StaticNode::placeBottomAt(DynamicNode& node, const engine::Vec2& point, PlaceParams params) {
    // The offset is taken at the scale the node will have on this piece.
    double parentSize = _size == 0 ? 1 : _size;
    double scale = params.size.value_or(node._size) / parentSize;
    double oldX = node.getScaleX(), oldY = node.getScaleY();
    node.setScale(scale);
    params.pos = point + Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.setScale(oldX, oldY);
    node.placeNode(this, params);
}

}  // namespace common
