/*
 * Reads the start scale when the action begins and blends each axis on its own; t = 1 writes the
 * end scale without rounding error.
 */
#include "engine/actions/ScaleTo.h"

namespace engine {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!_target) return;
    if (t == 1) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace engine
