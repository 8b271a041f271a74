#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsShape.h"

namespace korvel_garage {

// The ball maze's obstacles: one static body per row, in maze units (the maze node's
// own units, origin at its bottom-left corner). Rectangles are axis-aligned and centred
// on their point. The first twelve rows are the upper half of the maze.
class LabyrinthConfig {
public:
    struct Row {
        engine::Vec2 point;
        engine::PhysicsShape shape;
    };
    static constexpr std::size_t kRows = 30;
    static const std::array<Row, kRows>& rows();
};

}  // namespace korvel_garage
