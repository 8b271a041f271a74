/*
 * Remembers the position it last wrote, so a difference found at the next update is movement from
 * elsewhere and shifts _start.
 */
#include "engine/actions/RelativeMove.h"

namespace engine {

void RelativeMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = target->getPosition();
}

void RelativeMove::update(double t) {
    if (!_target) return;
    _start += _target->getPosition() - _previous;
    Vec2 p = _start + offsetAt(t);
    _target->setPosition(p);
    _previous = p;
}

}  // namespace engine
