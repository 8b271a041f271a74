/*
 * Reads the node's skew at the start and moves it linearly to the end angles.
 */
#include "engine/actions/SkewTo.h"

namespace engine {

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getSkewX();
    _startY = target->getSkewY();
}

void SkewTo::update(double t) {
    if (!_target) return;
    // Written directly, since the sum below may miss the end by rounding.
    if (t == 1) {
        _target->setSkewX(_endX);
        _target->setSkewY(_endY);
        return;
    }
    _target->setSkewX(_startX + (_endX - _startX) * t);
    _target->setSkewY(_startY + (_endY - _startY) * t);
}

}  // namespace engine
