/*
 * Collects what the class's shared walk visits into lists. The pointers own nothing, so a list
 * holds only as long as its nodes do; a null root gives an empty one.
 */
#include "common/tool/DrawOrder.h"

namespace common {

std::vector<engine::Node*> DrawOrder::frontToBack(engine::Node* root, bool withHidden) {
    std::vector<engine::Node*> out;
    auto add = [&](engine::Node* n) { out.push_back(n); };
    // Reach is true for every node, so clipping leaves nothing out here.
    if (root) walk(root, withHidden, nullptr, [](engine::Node*) { return true; }, add);
    return out;
}

std::vector<engine::Node*> DrawOrder::reachableAt(engine::Node* root, const engine::Vec2& screenPoint,
                                                  const engine::Node* leaveOut) {
    std::vector<engine::Node*> out;
    forEachReachableAt(root, screenPoint, leaveOut, [&](engine::Node* n) { out.push_back(n); });
    return out;
}

}  // namespace common
