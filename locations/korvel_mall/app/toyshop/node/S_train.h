#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::toyshop {

class S_carriage;

// The toy train on the track between the two tunnels. A tap on the engine or a carriage
// starts or stops it. Running, it puffs smoke and shuttles along the track: it vanishes
// into the left tunnel front first, turns inside it, comes out running right, turns in
// the right tunnel and comes back. It saves its place at every step; standing, it brakes
// with a short slide. Its three carriages are child pieces that carry small items.
class S_train : public common::StaticNode {
public:
    static constexpr double kWidth = 454;
    static constexpr double kHeight = 105;
    // Background units per step of kStep seconds (120 a second).
    static constexpr double kSpeed = 12;
    static constexpr double kStep = 0.1;
    static constexpr double kCouplingY = 30.6;
    // The tunnel phases, by the train's x (its left end facing left, its right end
    // mirrored): into the left tunnel, the turn there and where it comes out, out of it,
    // the turn in the right tunnel and where it comes out.
    static constexpr double kEnterLeft = 2690;
    static constexpr double kTurnLeft = 2479;
    static constexpr double kTurnLeftTo = 2900;
    static constexpr double kLeaveLeft = 3119;
    static constexpr double kTurnRight = 4663;
    static constexpr double kTurnRightTo = 4300;
    static constexpr double kTurnPause = 0.5;
    // The smoke puffs only in the open, between the tunnels.
    static constexpr double kSmokeOffLeft = 2973;
    static constexpr double kSmokeOffRight = 4173;
    static constexpr double kSmokeOnLeft = 3000;
    static constexpr double kSmokeOnRight = 4150;
    static constexpr double kBrakeSlide = 15;
    static constexpr const char* kWorkSound = "sfx26106001";
    // The running sound repeats the stretch from kLoopFrom to kLoopTo while the train runs;
    // stopping plays its closing part from kLoopTo on.
    static constexpr double kLoopFrom = 1.488;
    static constexpr double kLoopTo = 5.009;
    static constexpr double kMarkDelay = 0.1;

    std::string TAG() const override { return "S_train"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Keeps the left end of the stretch of track the train stands on: its direction is not
    // kept, so it comes back facing left, and while it runs mirrored its position is its
    // right end.
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    void workAction();
    // Starts the running step; does nothing while it runs.
    void run();
    void stopWork();
    // Stops every action of the train, the running step included.
    void stopRun();
    void brake();
    // Hides or shows the group at the front of the running direction: the engine, the
    // first coupling and the first carriage facing left, the last coupling and the other
    // two carriages facing right.
    void hideOrShowPart(bool hide);
    void updateCarShow();
    void updateSmokeShow();
    void playWorkSnd();

    double _speed = kSpeed;
    // _status: 1 while the train runs, else 0.
    int _dir = -1;
    // 1 the engine, 2 to 4 the couplings.
    std::shared_ptr<engine::Sprite> _parts[5];
    std::vector<std::weak_ptr<S_carriage>> _carriages;
    // 1 the smoke, 2 the trail.
    std::shared_ptr<engine::ParticleSystem> _particles[3];
    engine::ActionPtr _runAct;
    zk::SoundHandle _workSound = 0;
    bool _isTouch = false;
    bool _isTopHide = false;
    bool _isPartcileHide = true;

private:
    void loadParticle();
    std::vector<engine::Node*> group(bool front) const;
};

}  // namespace korvel_mall::toyshop
