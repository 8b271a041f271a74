#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One live particle of a ParticleSystem. The position is in the emitter's own space
// when particles follow the emitter, in world (screen) space when they stay where born.
struct Particle {
    Vec2 position;
    Vec2 velocity;  // units per second, in the same space as position
    double age = 0;
    double life = 0;
};

}  // namespace engine
