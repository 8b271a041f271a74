/*
 * Blends from the opacity read at start to the clamped end value, rounded to the nearest integer:
 * 255 to 0 at t = 0.25 gives 191.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo::FadeTo(double duration, int opacity) : ActionInterval(duration), _end(std::clamp(opacity, 0, 255)) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!_target) return;
    _target->setOpacity(static_cast<int>(std::lround(_start + (_end - _start) * t)));
}

}  // namespace engine
