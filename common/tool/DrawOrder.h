#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/math/Vec2.h"

namespace common {

// The order in which a tree is drawn, read front to back: what the child sees in front
// comes first. Depth orders siblings only; a node is drawn after the children of depth
// below 0 and before the others, so a piece's front children cover what lies behind
// the piece, whatever depth that has under its own holder.
class DrawOrder {
public:
    // Every node of the tree (root included), front first. Hidden subtrees are left out
    // unless withHidden, where they take the place they would be drawn at.
    static std::vector<engine::Node*> frontToBack(engine::Node* root, bool withHidden = false);
    // The visible nodes a touch at screenPoint can reach, front first: the children of a
    // node that does not let touches through there (a clipping node outside its window)
    // are left out, and so is the subtree of leaveOut when one is given.
    static std::vector<engine::Node*> reachableAt(engine::Node* root, const engine::Vec2& screenPoint,
                                                  const engine::Node* leaveOut = nullptr);
    // Calls visit(node) for each node of reachableAt, in its order, without gathering
    // them first: a touch walks the whole world this way for every finger put down.
    template <class Visit>
    static void forEachReachableAt(engine::Node* root, const engine::Vec2& screenPoint, const engine::Node* leaveOut,
                                   Visit&& visit) {
        if (root) walk(root, false, leaveOut, [&](engine::Node* n) { return n->allowsChildTouchAt(screenPoint); }, visit);
    }

private:
    // The walk behind all three: reach(n) says whether n's children are walked; it is
    // asked only of a node that has children.
    template <class Reach, class Visit>
    static void walk(engine::Node* n, bool withHidden, const engine::Node* leaveOut, const Reach& reach,
                     Visit& visit) {
        if (n == leaveOut) return;
        if (!withHidden && !n->isVisible()) return;
        const auto& kids = n->getSortedChildren();
        const bool inside = !kids.empty() && reach(n);
        std::size_t i = kids.size();
        for (; i > 0 && kids[i - 1]->getLocalZOrder() >= 0; --i)
            if (inside) walk(kids[i - 1], withHidden, leaveOut, reach, visit);
        visit(n);
        for (; i > 0; --i)
            if (inside) walk(kids[i - 1], withHidden, leaveOut, reach, visit);
    }
};

}  // namespace common
