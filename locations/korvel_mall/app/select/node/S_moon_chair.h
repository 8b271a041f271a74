#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace common {
class RoleNode;
}

namespace korvel_mall {

// The sky garden's crescent-moon rocking chair with a seat for one character. A character
// dropped on the free chair sits on its cushion (a small bounce) and the chair rocks
// without end with a positional rocking sound and a particle, the rider cheering and
// swaying its head; picking the rider up stops it. A tap on an opaque part toggles the
// glow (never saved) and, on the free chair, sets it swaying for a moment; a touch on a
// transparent part is passed on, so that an item lying there is picked up.
class S_moon_chair : public common::StaticNode {
public:
    static inline const engine::Size kSize{320, 180};
    static constexpr const char* kDark = "select/4/static/moon_chair_1.png";
    static constexpr const char* kLit = "select/4/static/moon_chair_2.png";
    static constexpr const char* kCushion = "select/4/static/moon_chair_3.png";
    static constexpr const char* kRockSound = "sfx26109014";
    static constexpr const char* kSwaySound = "sfx26109062";
    static constexpr const char* kParticle = "xiaomalz";
    static constexpr double kSeatScale = 0.9;
    static constexpr double kRockTo = 8, kRockBack = -5, kRockTime = 0.6;
    static constexpr double kSwayFrequency = 0.45, kSwayAmplitude = 0.8;

    std::string TAG() const override { return "S_moon_chair"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void workAction(common::DynamicNode& node);
    void stopWork();
    void cushionScale(common::DynamicNode& node);
    void bright();
    void loadParticle();
    // The item at the screen point that a touch on a transparent part goes to.
    common::DynamicNode* getTargetNode(engine::Vec2 point) const;

    // The rocking takes the chair's edge below the floor's: what it refuses stays on the floor.
    bool keepsLandingOnFloor() const override { return true; }

    std::shared_ptr<engine::Sprite> _imgNode;
    std::shared_ptr<engine::Sprite> _cushion;
    // _status: 1 while a character sits in the chair, else 0.
    bool _isBright = false;
    bool _isTouch = false;
    zk::SoundHandle _snd = zk::kEmptySoundHandle;
    engine::ActionPtr _workAct;
    // The tap's damped swing while it runs; a rider taking the seat stops it.
    engine::ActionPtr _swingAct2;
    std::shared_ptr<engine::Node> _particle;
    std::weak_ptr<common::DynamicNode> _target;
};

}  // namespace korvel_mall
