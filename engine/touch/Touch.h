#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// One finger, in screen points (origin lower left, y up).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// Every finger down at the time of an event (the "touches" handlers receive).
struct TouchEvent {
    std::vector<Touch> touches;
};

}  // namespace engine
