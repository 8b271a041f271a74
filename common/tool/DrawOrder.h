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
};

}  // namespace common
