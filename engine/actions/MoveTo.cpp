/*
 * Interpolates from the position read at start; t = 1 writes _end itself, free of rounding error.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void MoveTo::update(double t) {
    if (!_target) return;
    _target->setPosition(t == 1 ? _end : _start + (_end - _start) * t);
}

}  // namespace engine
