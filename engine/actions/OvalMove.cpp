#include "engine/actions/OvalMove.h"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 OvalMove::pointAt(double degrees) const {
    double a = degrees * std::numbers::pi / 180.0;
    return {_centre.x + _rx * std::cos(a), _centre.y + _ry * std::sin(a)};
}

void OvalMove::update(double t) {
    if (!_target) return;
    double turn = t >= 1 ? 0.0 : 360.0 * t;  // a whole lap lands exactly on the start point
    _target->setPosition(pointAt(_startDegrees + (_counterClockwise ? turn : -turn)));
}

}  // namespace engine
