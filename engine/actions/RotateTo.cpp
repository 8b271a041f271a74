/*
 * Fixes the signed turn at start and blends along it; t = 1 writes _end itself.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getRotation();
    // From 350 to 10, the remainder of -340 is +20.
    _turn = std::remainder(_end - _start, 360.0);
}

void RotateTo::update(double t) {
    if (!_target) return;
    _target->setRotation(t == 1 ? _end : _start + _turn * t);
}

}  // namespace engine
