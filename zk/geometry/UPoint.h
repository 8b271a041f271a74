#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace zk {

// Point helpers (`UPoint.quadAngle`, `bezier2Points`).
class UPoint {
public:
    // The direction from p to q in degrees, counter-clockwise from +x, in [0, 360).
    // (Nodes rotate clockwise: a node turned to face q takes -quadAngle.) 0 when the
    // points coincide.
    static double quadAngle(const engine::Vec2& q, const engine::Vec2& p);

    // The quadratic Bezier curve from start through control to end cut into n equal
    // steps of its parameter: n + 1 points, start first and end last. n < 1 counts as 1.
    static std::vector<engine::Vec2> bezier2Points(const engine::Vec2& start, const engine::Vec2& control,
                                                   const engine::Vec2& end, int n);
};

}  // namespace zk
