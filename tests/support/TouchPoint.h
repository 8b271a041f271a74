#pragma once

#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/tool/DrawOrder.h"
#include "engine/Node.h"

namespace test {

// A screen point on the node where a finger meets it first (the placeholder boxes of
// neighbours overlap), or its middle when there is none.
inline engine::Vec2 touchPoint(common::WorldRoot* root, const engine::Node& node) {
    const engine::Rect b = node.getWorldBoundingBox();
    for (double fy : {0.5, 0.3, 0.7, 0.15, 0.85})
        for (double fx : {0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95}) {
            const engine::Vec2 p{b.minX() + fx * b.size.width, b.minY() + fy * b.size.height};
            for (engine::Node* n : common::DrawOrder::reachableAt(root, p)) {
                auto* o = dynamic_cast<common::SceneObject*>(n);
                if (!o || o->_ignoreTouch || !o->hitTest(p)) continue;
                if (o == &node) return p;
                break;
            }
        }
    return b.center();
}

// Scrolls the world so that the node's middle is in the middle of the screen.
inline void scrollToShow(common::WorldRoot* root, const engine::Node& node, double screenWidth = 1280) {
    root->scrollBy(screenWidth / 2 - node.getWorldBoundingBox().center().x, 0);
}

// Puts the role bar away (as its button does), so that the front of the floor is free for
// the finger.
inline void hideRoleBar(common::WorldRoot* root) {
    if (root && root->_fixedNode && root->_fixedNode->_bar && root->_fixedNode->_bar->isVisible())
        root->_fixedNode->toggleRoleBar();
}

}  // namespace test
