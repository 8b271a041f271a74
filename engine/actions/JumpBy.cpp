/*
 * Adds one parabola per jump to a straight path.
 */
#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy::JumpBy(double duration, const Vec2& delta, double height, int jumps)
    : RelativeMove(duration), _delta(delta), _height(height), _jumps(std::max(0, jumps)) {}

Vec2 JumpBy::arcOffset(const Vec2& delta, double height, int jumps, double t) {
    double phase = std::fmod(t * jumps, 1.0);
    if (phase < 0) phase += 1.0;
    // The factor 4 makes the peak equal height: with two jumps, t = 0.25 gives phase 0.5 and the
    // full lift.
    double lift = height * 4 * phase * (1 - phase);
    return {delta.x * t, delta.y * t + lift};
}

}  // namespace engine
