#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mermaidpark {

// A stage cannon on the platform. Each tap moves it on to its next programme of
// effects with its own sound (0 off, 1 to 4, then off again); the programme runs until
// the next tap and lasts from visit to visit (status).
class S_fireworks : public common::StaticNode {
public:
    static constexpr int kOff = 0;
    static constexpr int kLast = 4;
    static constexpr double kEffectZ = 422;
    // Programme 4 starts its effects this much higher.
    static constexpr double kHighRaise = 130;
    static constexpr double kTapGuard = 0.3;
    static constexpr double kPulseStep = 0.1;
    static constexpr int kPulseTag = 0x7a11;

    std::string TAG() const override { return "S_fireworks"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void sprayAct();
    void changeStatus();
    void loadParticle();
    void soundEff();
    // The programme's sound id ("sfx261120" followed by 17 + status), "" when off.
    static std::string soundId(int status);
    // The programme's named effects.
    static std::vector<std::string> effectNames(int status);

    bool _isTouch = false;
    std::vector<std::weak_ptr<engine::Node>> _particleTab;
    zk::SoundHandle _soundEff = zk::kEmptySoundHandle;
};

}  // namespace korvel_mermaidpark
