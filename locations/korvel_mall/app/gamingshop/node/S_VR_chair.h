#pragma once

#include <memory>
#include <string>

#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/core/PlanHandle.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::gamingshop {

// The VR chair: it seats one character (the arcade's seat rule), puts its glasses on the
// character's eyes and plays a light show out of them (a cone, a rocking star, twinkling
// stars, bursts of dots and beams every second, two particle effects) with a projection
// sound started again every kSoundRepeat s. Lifting the character ends the show. The
// empty chair's glasses jiggle under a finger. No coin is involved.
class S_VR_chair : public common::StaticNode {
public:
    static constexpr const char* kFolder = "gamingshop/static/VR_chair/";
    static constexpr const char* kShowSound = "sfx26110035";
    static constexpr const char* kProjectionSound = "sfx26110026";
    static constexpr double kSitScale = 0.9;
    static constexpr double kDefaultDisy = 20;
    // A sitter taller than this, with everything on it, drops what it holds.
    static constexpr double kFallHeight = 310;
    static constexpr double kGlassesRestScale = 0.8;
    static constexpr double kGlassesOnScale = 1.2 * kGlassesRestScale;
    static constexpr double kSoundRepeat = 6;
    static constexpr double kBurstGap = 1;
    static constexpr int kDotsPerBurst = 20;
    // The glasses on the eyes stand at (kEyesX, kEyesY + _disy).
    static constexpr double kEyesX = 68, kEyesY = 146;
    // The seat point is (kSeatX, kSeatY - _disy).
    static constexpr double kSeatX = 67, kSeatY = 69;

    std::string TAG() const override { return "S_VR_chair"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void partNodeFall(common::RoleNode& role);
    void glassesPos(const common::RoleNode& role);
    void loadEffect();
    void changeSoundByState();
    void closeSound();
    void stopWork();
    void roleTouchBegan(common::DynamicNode& role) override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    double _disy = kDefaultDisy;
    std::shared_ptr<engine::Sprite> _glasses;
    std::shared_ptr<engine::Sprite> _band;
    std::shared_ptr<engine::Sprite> _lightParent;
    engine::ActionPtr _workAct;
    zk::SoundHandle _sfx26110026 = zk::kEmptySoundHandle;
    zk::PlanHandle _soundPlan;
    bool _touchLock = false;
    engine::Vec2 _beganPos;
    engine::Vec2 _initPos{79, 159};

private:
    void burst();
    void dotBurst();
    void beams();
    // A touch that began on an empty, still chair: its moves and end jiggle the glasses.
    bool _jiggling = false;
};

}  // namespace korvel_mall::gamingshop
