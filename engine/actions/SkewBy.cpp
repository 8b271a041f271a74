/*
 * Handles both skew axes as one Vec2 and folds changes made elsewhere since its last write into
 * _start before adding its own share.
 */
#include "engine/actions/SkewBy.h"

namespace engine {

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = {target->getSkewX(), target->getSkewY()};
}

void SkewBy::update(double t) {
    if (!_target) return;
    _start += Vec2{_target->getSkewX(), _target->getSkewY()} - _previous;
    Vec2 s = _start + _delta * t;
    _target->setSkewX(s.x);
    _target->setSkewY(s.y);
    _previous = s;
}

}  // namespace engine
