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

    // The id of the finger at screen point p (handlers that get only a point use it to
    // tell fingers apart), or -1.
    int idAt(const Vec2& p) const {
        for (const Touch& t : touches)
            if (t.location.x == p.x && t.location.y == p.y) return t.id;
        return -1;
    }
};

}  // namespace engine
