#pragma once

#include "engine/Node.h"

namespace common {

// A dropped thing's box as a piece's drop rule measures it: the middle of its bottom
// edge, its width and its height, all in the piece's own units.
struct DropBox {
    engine::Vec2 bottom;
    double width = 0;
    double height = 0;

    // Measures a screen box (a node's drop box or world box) in piece's units.
    static DropBox of(const engine::Node& piece, const engine::Rect& screenBox);
};

}  // namespace common
