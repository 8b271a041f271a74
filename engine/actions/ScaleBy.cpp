/*
 * Turns the factors into absolute end scales at each start, then leaves the animation to ScaleTo.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/ScriptError.h"

namespace engine {

void ScaleBy::startWithTarget(Node* target) {
    // Must run first: it reads the start scale used below.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _kx;
    _endY = _startY * _ky;
}

ActionPtr ScaleBy::reverse() const {
    if (_kx == 0 || _ky == 0) throw ScriptError("a scale by 0 cannot be reversed");
    return create(_duration, 1 / _kx, 1 / _ky);
}

}  // namespace engine
