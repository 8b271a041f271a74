/*
 * Reads the start point when the action begins, then follows JumpBy's arc over the distance left
 * to the end point.
 */
#include "engine/actions/JumpTo.h"

#include <algorithm>

#include "engine/actions/JumpBy.h"

namespace engine {

JumpTo::JumpTo(double duration, const Vec2& end, double height, int jumps)
    : ActionInterval(duration), _end(end), _height(height), _jumps(std::max(0, jumps)) {}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void JumpTo::update(double t) {
    if (!_target) return;
    // Writing _end itself avoids the rounding error of start plus difference.
    _target->setPosition(t == 1 ? _end : _start + JumpBy::arcOffset(_end - _start, _height, _jumps, t));
}

}  // namespace engine
