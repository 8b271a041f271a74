#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mermaidpark {

// The flower bed's sprayer. A tap turns it on or off (with a squash; taps during the
// squash are ignored). While on it sprays over the bed with its positional sound and,
// every kTick seconds, waters every soil of the park's _sprayerSoil list and counts a
// tick for every plant of the bed without a rainbow: a plant's kRainbowTicks-th tick
// since its last rainbow shows one. Turned off, the spray stops emitting and, kFadeTime
// later, goes with its sound. _status (0 off, 1 on) is saved; a sprayer saved on sprays
// again at the next build. It is never a drop target.
class S_sprayer : public common::StaticNode {
public:
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;
    static constexpr double kTick = 0.1;
    static constexpr int kRainbowTicks = 45;
    static constexpr double kFadeTime = 0.3;
    static constexpr double kSquashStep = 0.1;
    static constexpr double kSprayRaise = 30;
    static constexpr double kSprayZ = 1000;
    static constexpr const char* kTapSound = "sfx26101027";
    static constexpr const char* kSpraySound = "sfx26108002";
    static constexpr const char* kSprayParticle = "penzilz";

    std::string TAG() const override { return "S_sprayer"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Turns on: the spray sound and effect, then watering.
    void loadParticle();
    // Turns off (only while a spray runs).
    void removeParticle();
    void openDetect();
    void stopDetect();
    // One tick for the bed's plants, and one watering of the park's soils.
    void flower();
    void soid();
    void changeStatus(int status);

    bool _isTouch = false;
    std::shared_ptr<engine::Node> _particle;
    zk::SoundHandle _soundEff = zk::kEmptySoundHandle;
    engine::ActionPtr _detectAct;

private:
    // Sprays turned off that are still fading, with their sounds.
    std::vector<std::pair<std::weak_ptr<engine::Node>, zk::SoundHandle>> _fading;
};

}  // namespace korvel_mermaidpark
