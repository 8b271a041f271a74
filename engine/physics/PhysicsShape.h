#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One collision shape of a body, in maze units relative to the body's origin.
struct PhysicsShape {
    enum class Type { Circle, Box };

    Type type = Type::Circle;
    double radius = 0;  // circle
    double width = 0;   // box, axis-aligned, centred on offset
    double height = 0;
    Vec2 offset;

    static PhysicsShape circle(double radius, Vec2 offset = {}) { return {Type::Circle, radius, 0, 0, offset}; }
    static PhysicsShape box(double width, double height, Vec2 offset = {}) {
        return {Type::Box, 0, width, height, offset};
    }
};

}  // namespace engine
