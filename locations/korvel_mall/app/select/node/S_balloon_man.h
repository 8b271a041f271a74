#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// The sky garden's inflatable tube man: it dances one of seven looping animations; a tap
// puffs smoke over it and, 0.2 s later, moves it on to the next one (after 7 comes 1).
// The animation shown is kept in the record's status, so the next visit starts with it.
// A character dropped with its feet in its upper half is refused; everything else lands
// on the floor in front of it.
class S_balloon_man : public common::StaticNode {
public:
    static constexpr int kStates = 7;
    static constexpr double kSmokeFrame = 0.06;
    static constexpr int kSmokeFrames = 15;
    static constexpr double kChangeAfter = 0.2;
    static inline const engine::Size kSize{180, 180};
    static constexpr const char* kFolder = "select/4/static/balloon_man/";

    std::string TAG() const override { return "S_balloon_man"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // His smoke puff takes his lowest edge below the floor's front edge: what he sends to the
    // floor stays on it.
    bool keepsLandingOnFloor() const override { return true; }

    void smokeEffect();
    void changeState();
    // Starts the animation of the current status on the figure.
    void startDance();
    void balloonManAct1();
    void balloonManAct2();
    void balloonManAct3();
    void balloonManAct4();
    void balloonManAct5();
    void balloonManAct6();
    void balloonManAct7();

    // The animation shown, 1 to kStates, is the object's _status.
    std::shared_ptr<engine::Sprite> _balloonMan;
    engine::ActionPtr _balloonAct;
    std::weak_ptr<engine::Sprite> _smoke;

private:
    // Frames first..first+count-1 forward at `forward` s each, then back at `back` s
    // each when back > 0, without end.
    void dance(int first, int count, double forward, double back);
};

}  // namespace korvel_mall
