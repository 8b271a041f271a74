#pragma once

#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace zk {

// Particle effects from files (`P`), over engine::ParticleSystem.
class P {
public:
    // A running emitter for a particle file ("particles/….plist"); never nullptr (a
    // file that cannot be used gives the default effect, logged).
    static std::shared_ptr<engine::ParticleSystem> newParticle(const std::string& path);
    // relative true: live particles move with the emitter and its parents; false: they
    // stay where they were born.
    static void setParticlePositionType(engine::ParticleSystem& particle, bool relative);
};

}  // namespace zk
