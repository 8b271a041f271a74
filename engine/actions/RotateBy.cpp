/*
 * Compares the rotation with the one it last wrote and adds the difference to _start, so turns
 * from elsewhere survive.
 */
#include "engine/actions/RotateBy.h"

namespace engine {

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = target->getRotation();
}

void RotateBy::update(double t) {
    if (!_target) return;
    _start += _target->getRotation() - _previous;
    double r = _start + _angle * t;
    _target->setRotation(r);
    _previous = r;
}

}  // namespace engine
