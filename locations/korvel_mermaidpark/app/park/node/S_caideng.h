#pragma once

#include <array>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/skeleton/Armature.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace korvel_mermaidpark {

// The stage's disco ball: a skeleton whose light bars show while it spins. A tap
// switches the stage's rhythm and the ball (status 1 off, 2 spinning, which lasts); a
// spinning ball counts towards the stage's lit lamps.
class S_caideng : public common::StaticNode, public StageMember {
public:
    static constexpr int kOff = 1;
    static constexpr int kSpinning = 2;
    static constexpr double kWidth = 150;
    static constexpr double kHeight = 150;
    static constexpr const char* kFile = "bone/caideng";
    static constexpr const char* kArmature = "caideng";
    static constexpr const char* kMovement = "zhuan";
    static constexpr double kSpinSpeed = 0.7;
    static constexpr double kSkeletonScale = 0.8;
    static constexpr const char* kTapSound = "sfx26101027";
    static constexpr double kTapGuard = 0.2;
    static constexpr int kBarOpacity = 100;
    // How far right the ball hangs at Easter, in backdrop units.
    static constexpr double kEasterShift = 11;
    static constexpr std::array<const char*, 5> kBars{"cd2", "cd4", "cd6", "cd8", "cd10"};

    std::string TAG() const override { return "S_caideng"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // A toggle: a still ball starts spinning, a spinning one stops.
    void openLight();
    void startAct();
    void hideLight(bool isHide);
    void loadBone();
    void changeStatus(int status);

    void initStateDeal() override;
    void pauseCycleAct() override;
    void resumeCycleAct() override;
    bool countsAsLamp() const override { return true; }
    bool isLit() const override { return _status == kSpinning; }

    bool _isTouch = false;
    engine::ArmaturePtr _armature;
};

}  // namespace korvel_mermaidpark
