#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/math/Rect.h"

namespace zk {

// Node geometry (`ND`): boxes and hit tests in world (screen) space, where touches
// arrive.
class ND {
public:
    // Whether the world point lies on the node's own content box as the node stands
    // (moved, scaled, rotated with its parents). A node of no size, or one scaled to
    // nothing, holds no point.
    static bool isPointInNode(const engine::Node& node, double x, double y);

    // The node's world box, or with isCascade the box of the node and its visible
    // descendants, scaled by factor about its centre.
    static engine::Rect getBoundingBox(const engine::Node& node, bool isCascade = false, double factor = 1);

    // Whether the two nodes' world boxes, each scaled about its centre by its factor,
    // overlap (touching counts).
    static bool detectCollision(const engine::Node& a, const engine::Node& b, double factorA = 1, double factorB = 1);

    // Moves a dragged node back so that its world box lies on the screen, or inside
    // `bounds` (a world rectangle) when given. On an axis where the box is larger than
    // the bounds it is centred on them.
    static void limitRectMove(engine::Node& node, const std::optional<engine::Rect>& bounds = std::nullopt);
};

}  // namespace zk
