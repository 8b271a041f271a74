/*
 * Draws a new offset from the fixed start point on each update, so offsets never pile up.
 */
#include "engine/actions/Shake.h"

#include <cmath>

#include "engine/Random.h"

namespace engine {

// Dropping the sign keeps the lower bound of the random range from exceeding the upper.
Shake::Shake(double duration, double strength) : ActionInterval(duration), _strength(std::fabs(strength)) {}

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void Shake::update(double t) {
    if (!_target) return;
    if (t >= 1) {
        _target->setPosition(_start);
        return;
    }
    Random& r = Random::instance();
    _target->setPosition(_start + Vec2{r.real(-_strength, _strength), r.real(-_strength, _strength)});
}

}  // namespace engine
