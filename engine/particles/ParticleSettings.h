#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// The description of one named particle effect.
struct ParticleSettings {
    // Seconds an effect emits for when it is a burst; kLoop emits until stopped.
    static constexpr double kLoop = -1;

    double emissionRate = 30;  // new particles per second while emitting
    double life = 0.5;         // seconds a particle lives
    double lifeVariance = 0;   // each particle's life is life ± this
    double duration = 0.3;     // kLoop (-1), 0 = not emitting, > 0 = burst length in seconds
    Color4 startColor{255, 255, 255, 255};
    Color4 endColor{255, 255, 255, 0};
    double speed = 60;          // units per second
    double speedVariance = 0;   // each particle's speed is speed ± this
    double angle = 90;          // direction of travel in degrees, counter-clockwise from +x
    double spread = 360;        // the whole fan of directions around angle, in degrees
    double size = 4;            // side of a particle's dot, in units
    std::string texture;        // picture path, "" for the effect's dot
};

}  // namespace engine
