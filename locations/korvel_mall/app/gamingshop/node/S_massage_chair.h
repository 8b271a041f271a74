#pragma once

#include <optional>
#include <string>

#include "common/bases/S_slot_machine.h"
#include "common/objects/RoleNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::gamingshop {

// The massage chair: a coin machine that seats one character (the arcade's seat rule)
// and massages it at once: the chair shakes and hums, the character looks happy and
// wobbles while its head rocks. A tap or a coin starts the empty chair; it stops when
// the sitter is lifted off.
class S_massage_chair : public common::S_slot_machine {
public:
    static constexpr const char* kStartSound = "sfx26110033";
    static constexpr const char* kLoopSound = "sfx26110045";
    static constexpr const char* kGuideSound = "sfx26101027";
    static constexpr const char* kGuideVoice = "v261053";
    static constexpr double kSitScale = 0.9;
    // The seat point is (kSeatX, kSeatY - the sitter's seat drop).
    static constexpr double kSeatX = 100;
    static constexpr double kSeatY = 120;
    // The loop's listener stands this far right of the visible middle.
    static constexpr double kListenerShift = 200;
    static constexpr double kShake = 2;
    static constexpr double kShakeStep = 0.05;

    std::string TAG() const override { return "S_massage_chair"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;
    void partNodeFall(common::RoleNode& role) { role.roleNodeFall(); }
    // Starts the massage, with the sitter when there is one.
    void workAction(common::DynamicNode* sitter = nullptr);
    // The shake ends (the chair back at its layout place, a guide hop under way ended with
    // its shape as before the hop) and the sound stops.
    void stopWork();
    void roleTouchBegan(common::DynamicNode& role) override;
    void slotEndEvent() override { workAction(); }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    std::optional<double> guideAction(bool isFirst) override;

    zk::SoundHandle _snd = zk::kEmptySoundHandle;
    engine::ActionPtr _workAct;

private:
    void startLoop(zk::SoundHandle startSound);
    // The guide's hop while it runs, and the chair's scale before it.
    engine::ActionPtr _guideAct;
    engine::Vec2 _scaleBeforeHop;
};

}  // namespace korvel_mall::gamingshop
