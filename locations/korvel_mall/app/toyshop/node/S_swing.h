#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/DrawNode.h"
#include "zk/sound/SoundEvent.h"

namespace common {
class RoleNode;
}

namespace korvel_mall::toyshop {

class S_oceanUnder;

// The swing over the ball pit (a child of the pit). One character let go over its board
// sits on it, raises its hands to the ropes and swings to and fro, creaking on every
// swing, until it is picked up again; a tap on the idle swing gives the empty board three
// pushes. The board rises and shrinks as it swings away and grows as it swings back; the
// two ropes are lines redrawn every frame from their fixed tops to the board's joins.
// Whatever the swing does not take goes down below it to the pit's drop rule.
class S_swing : public common::StaticNode {
public:
    static constexpr double kWidth = 224;
    static constexpr double kHeight = 90;
    // Every duration is a whole number of these.
    static constexpr double kTime = 0.06;
    static constexpr double kRopeTop = 305;
    static constexpr double kRopeRadius = 5;
    static constexpr engine::Color4 kRopeColor{46, 135, 233, 255};
    static constexpr engine::Vec2 kSeat{112, 30};
    static constexpr double kRaiseDelay = 0.21;
    static constexpr double kCycle = 2.46;
    static constexpr double kStopTime = 0.3;
    static constexpr const char* kMountSound = "sfx26106061";
    static constexpr const char* kCreakSound = "sfx26106088";
    static constexpr const char* kPushSound = "sfx26106065";

    // The board or the rider: its running swing cycle and the point it returns to.
    struct Swinger {
        std::weak_ptr<engine::Node> node;
        engine::ActionPtr _workAction;
        engine::Vec2 _initPos;
    };

    std::string TAG() const override { return "S_swing"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // Three pushes of the empty board; the tap and the pit's preview call it.
    void touchAction();
    // Sets the swing going with its rider.
    void workAction(common::DynamicNode& rider);
    // The rider left: the board comes back to rest.
    void stopWork(common::DynamicNode& rider);
    // A refused thing goes down below the swing (unless behind; disy is not used), then to
    // the pit's drop rule; without a pit to the floor.
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);
    // The seated character's hands go up by this many degrees, by its kind.
    static double handAngle(const std::string& kind);

    // Draws both ropes anew.
    void loadLine();
    // Starts redrawing the ropes every frame, unless that runs already.
    void updateLine();
    void stopLine();

    bool _isWork = false;
    std::shared_ptr<engine::Sprite> _board;
    std::shared_ptr<engine::Sprite> _join[2];
    // Each rope's upper end, fixed at its first drawing.
    std::optional<engine::Vec2> _drawEndP[2];
    engine::DrawNodePtr _drawNode;
    engine::ActionPtr _updateAct;
    zk::SoundHandle _workSnd = 0;
    Swinger _boardSwing;
    Swinger _riderSwing;

private:
    void partNodeFall(common::RoleNode& role);
    void nodeAction(Swinger& swinger, int tag);
    void creak();
    S_oceanUnder* pit() const;
};

}  // namespace korvel_mall::toyshop
