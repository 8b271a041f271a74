#include "common/tool/DrawOrder.h"

#include <functional>

namespace common {
namespace {

void walk(engine::Node* n, bool withHidden, const std::function<bool(engine::Node*)>& childrenReachable,
          std::vector<engine::Node*>& out, const engine::Node* leaveOut = nullptr) {
    if (n == leaveOut) return;
    if (!withHidden && !n->isVisible()) return;
    const auto& kids = n->getSortedChildren();
    const bool reach = !childrenReachable || childrenReachable(n);
    std::size_t i = kids.size();
    for (; i > 0 && kids[i - 1]->getLocalZOrder() >= 0; --i)
        if (reach) walk(kids[i - 1], withHidden, childrenReachable, out, leaveOut);
    out.push_back(n);
    for (; i > 0; --i)
        if (reach) walk(kids[i - 1], withHidden, childrenReachable, out, leaveOut);
}

}  // namespace

std::vector<engine::Node*> DrawOrder::frontToBack(engine::Node* root, bool withHidden) {
    std::vector<engine::Node*> out;
    if (root) walk(root, withHidden, {}, out);
    return out;
}

std::vector<engine::Node*> DrawOrder::reachableAt(engine::Node* root, const engine::Vec2& screenPoint,
                                                  const engine::Node* leaveOut) {
    std::vector<engine::Node*> out;
    if (root) walk(root, false, [&](engine::Node* n) { return n->allowsChildTouchAt(screenPoint); }, out, leaveOut);
    return out;
}

}  // namespace common
