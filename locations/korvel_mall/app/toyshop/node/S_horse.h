#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/sound/SoundEvent.h"

namespace common {
class RoleNode;
}

namespace korvel_mall::toyshop {

// The rocking horse. A character let go over the free horse sits on it at 0.9 of its
// size, smiles and rocks without end, nodding, with the ride sound and a sparkle, until
// it is picked up. Items and characters it refuses go to the floor in front of or behind
// it. A tap on the free horse gives it a damped wobble.
class S_horse : public common::StaticNode {
public:
    static constexpr double kWidth = 245;
    static constexpr double kRiderScale = 0.9;
    static constexpr engine::Vec2 kSeat{135, 140};
    static constexpr double kTopBand = 170;
    // A rider taller than this (with what it holds) drops its things.
    static constexpr double kTallRider = 310;
    static constexpr double kRock = 5;
    static constexpr double kRockTime = 0.6;
    static constexpr double kNod = 2;
    static constexpr double kNodTime = 0.5;
    static constexpr const char* kRideSound = "sfx26106008";
    static constexpr const char* kParticle = "xiaomalz";

    std::string TAG() const override { return "S_horse"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void workAction(common::DynamicNode& node);
    void stopWork();

    bool _isTouch = false;
    zk::SoundHandle _snd = 0;
    engine::ActionPtr _workAct;
    // The tap wobble, stopped when a rider mounts.
    engine::ActionPtr _swingAct2;
    std::shared_ptr<engine::ParticleSystem> _particle;

private:
    void partNodeFall(common::RoleNode& role);
};

}  // namespace korvel_mall::toyshop
