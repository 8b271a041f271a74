#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace common {
class DynamicNode;
class StaticNode;
}  // namespace common

namespace korvel_mall {

// What the greenhouse pieces share when a thing is dropped on them.
struct GardenDrop {
    // Sends the thing to the floor at the point below it.
    static void toFloorBelow(common::DynamicNode& node);
    // Whether the thing's box on screen is below the size limit both ways.
    static bool smallerThan(const common::DynamicNode& node, double limit);
};

}  // namespace korvel_mall
