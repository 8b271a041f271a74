/*
 * Hands particle loading to the engine and maps the relative flag to grouped positions when true
 * and free positions when false.
 */
#include "zk/files/P.h"

namespace zk {

std::shared_ptr<engine::ParticleSystem> P::newParticle(const std::string& path) {
    return engine::ParticleSystem::createFromFile(path);
}

void P::setParticlePositionType(engine::ParticleSystem& particle, bool relative) {
    particle.setPositionType(relative ? engine::ParticleSystem::PositionType::Grouped
                                      : engine::ParticleSystem::PositionType::Free);
}

}  // namespace zk
