/*
 * Reads the start position when the action starts, then sets absolute positions from it.
 */
#include "engine/actions/BezierTo.h"

#include "engine/actions/BezierBy.h"

namespace engine {

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void BezierTo::update(double t) {
    if (!_target) return;
    // Adding _start back to a difference could round off _end.
    if (t == 1) {
        _target->setPosition(_end);
        return;
    }
    _target->setPosition(_start + BezierBy::curvePoint(_c1 - _start, _c2 - _start, _end - _start, t));
}

}  // namespace engine
