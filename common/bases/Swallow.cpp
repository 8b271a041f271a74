/*
 * Removes an item from the saved layout and animates its fall into a bin. takeIn deals with
 * records and input, jumpIn with the movement, and neither calls the other. What happens to the
 * item after landing is left to the caller's callback.
 */
#include "common/bases/Swallow.h"

#include <memory>

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"

namespace common {

void Swallow::takeIn(DynamicNode& node) {
    ZimoTool::instance().removeData(node);
    // A piece standing on the item goes with it.
    std::function<void(engine::Node&)> forget = [&forget](engine::Node& n) {
        // Nodes that are not scene objects have no record to clear, but their children are still
        // visited.
        if (auto* o = dynamic_cast<SceneObject*>(&n)) o->clearNodeData();
        for (const auto& c : n.getChildren()) forget(*c);
    };
    forget(node);
    node._ignoreTouch = true;
    node._ignoreDetect = true;
}

void Swallow::jumpIn(StaticNode& bin, DynamicNode& node, double scale, const JumpIn& how,
                     std::function<void(StaticNode& bin, DynamicNode& item)> landed) {
    // Worked out before the item changes parent, anchor and scale, then used as its position
    // inside the bin.
    const engine::Vec2 bottom = bin.referencePoint(node);
    node.changeParent(&bin, how.z);
    node.setAnchorPoint({0.5, 0});
    node.setPosition(bottom);
    node.setScale(scale);
    const engine::Size& size = bin.getContentSize();
    std::weak_ptr<engine::Node> binRef = bin.weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    // In a bin 200 wide with offsetX 10 the item lands at x 110; a scale of 0.8 with shrink 0.5
    // ends at 0.4.
    zk::A::at(&node, {{"union", {"jumpTo", how.time, engine::Vec2{size.width / 2 + how.offsetX, how.insideY}, how.hop, 1},
                       {"scaleTo", how.time, scale * how.shrink}},
                      {"fn", [binRef, item, landed] {
                           auto b = std::dynamic_pointer_cast<StaticNode>(binRef.lock());
                           auto n = std::dynamic_pointer_cast<DynamicNode>(item.lock());
                           if (b && n && landed) landed(*b, *n);
                       }}});
    zk::PlanHandle::start(node, [item] {
        if (auto n = item.lock()) n->setLocalZOrder(1);
    }, how.behindAfter);
}

}  // namespace common
