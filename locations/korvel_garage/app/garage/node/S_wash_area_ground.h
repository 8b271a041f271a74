#pragma once

#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/particles/ParticleSystem.h"

namespace korvel_garage {

// The wash bay's ground: an invisible area holding the floor splash, which the shower's
// water and the hand gun start and stop.
class S_wash_area_ground : public common::StaticNode {
public:
    static constexpr engine::Size kSize{990, 800};

    std::string TAG() const override { return "S_wash_area_ground"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void playParticle();
    void stopParticle();
    void setIgnoreDetct(common::SceneObject& node) { node._ignoreDetect = true; }

    std::shared_ptr<engine::ParticleSystem> _particle;
    bool _hasParticle = false;
};

}  // namespace korvel_garage
