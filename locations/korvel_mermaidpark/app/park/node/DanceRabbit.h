#pragma once

#include <optional>
#include <string>

#include "common/bases/ArmatureBase.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace korvel_mermaidpark {

// A backup rabbit of the stage show: a skeleton that breathes while nobody dances on
// the stage and dances while someone does. A tap on the rabbit makes it hop; a tap on
// its tap area (S_rabbit_normal) makes a breathing rabbit hop with its shadow staying
// on the ground. The rabbit of tag 1 plays the dance's beat while it is on screen.
class DanceRabbit : public common::ArmatureBase, public StageMember {
public:
    static constexpr const char* kFile = "bone/banwt";
    static constexpr const char* kArmature = "banwt";
    static constexpr const char* kTapSound = "sfx26101027";
    static constexpr const char* kBeatSound = "sfx26158008";
    static constexpr double kAreaHop = 20;
    static constexpr double kAreaHopTime = 0.2;
    static constexpr double kOwnHop = 30;
    static constexpr double kOwnHopTime = 0.3;

    std::string TAG() const override { return "DanceRabbit"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void movementHandler(int kind, const std::string& movement) override;

    void playDance();
    void playBreath();
    void doBeClickAct();

    void initStateDeal() override {}
    void pauseCycleAct() override { pauseAnimation(); }
    void resumeCycleAct() override { resumeAnimation(); }

    std::string breathMovement() const { return _name + "t_hux"; }
    std::string danceMovement() const { return _name + "ut_tiaow"; }
    std::string shadowBone() const { return _name + "t_yy"; }

protected:
    // It stands on its place, its tap area in front of its feet.
    engine::Vec2 defaultAnchor() const override { return {0.5, 0}; }

public:
    // The prefix of its movement and bone names.
    std::string _name = "banw";
    // Unset until the first breath or dance.
    std::optional<bool> _isDance;
    bool _isJump = false;
    bool _isTouch = false;
};

}  // namespace korvel_mermaidpark
