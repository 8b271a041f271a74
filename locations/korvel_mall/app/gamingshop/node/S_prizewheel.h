#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bases/S_slot_machine.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// The prize wheel: a tap or a coin spins the wheel five whole turns while the balls
// tumble in its six pockets; it slows down and stops, the cabinet shakes and a reward
// egg rolls out onto the floor, where it is an ordinary item. Nothing of the wheel is
// saved; its eight lamps blink from the build on.
class S_prizewheel : public common::S_slot_machine {
public:
    class Ball : public engine::Sprite {
    public:
        std::string typeName() const override { return "WheelBall"; }
        engine::Vec2 _initPos;
        engine::Vec2 _pos;
    };
    using BallPtr = std::shared_ptr<Ball>;

    static constexpr engine::Size kSize{170, 800};
    static constexpr double kBaseRotateDegree = 1800;
    static constexpr double kInitSpeed = 12;
    static constexpr double kSlowDownTurn = 540;
    static constexpr double kSlowDownStep = kSlowDownTurn / kInitSpeed / 6;
    static constexpr double kSpeedDrop = 1.0 / 6;
    static constexpr double kStepTime = 1.0 / 60;
    static constexpr double kLampTime = 0.16;
    static constexpr double kDragDistance = 30;
    static constexpr const char* kFolder = "gamingshop/static/prizewheel/";
    static constexpr const char* kWorkSound = "sfx26110012";
    static constexpr const char* kEggSound = "sfx26106025";
    static constexpr const char* kLandSound = "sfx26110013";

    std::string TAG() const override { return "S_prizewheel"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void onRender() override;
    void loadOther() override;

    void slotEndEvent() override { touchMachineEvent(); }
    void touchMachineEvent();
    void spinAct();
    // One 1/60 s step of the spin.
    void spinStep();
    void ballStartRoll(double time, int pass);
    void ballStopRoll();
    void actionBounceEnd(std::function<void()> callback = {});
    void wheelStopRoll();
    void eggDown();
    void eggPushOut(common::DynamicNode& egg);
    // A finger takes the egg while it rolls out: the roll ends and the egg is an egg as it
    // lies on the floor (upright, held at its bottom centre), now the finger's.
    void nodeTouchBegan(common::DynamicNode& node) override;
    void loadBalls();
    void loadLight();
    // The next reward kind: 1 to 10 other than the previous, a building block (5, 6)
    // made the banknote (2).
    int drawReward();

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    bool _canTouch = false;
    double _targetDegree = 0;
    double _nowDegree = 0;
    double _totalDegree = 0;
    bool _hasOutBall = false;
    int _preRewardKind = 0;
    // The spin's state: the angle, the speed, the drops so far, the steps taken.
    double _degree = 0;
    double _speed = 0;
    int _count = 0;
    int _steps = 0;
    double _slowStart = 0;
    std::shared_ptr<engine::Sprite> _wheel;
    std::shared_ptr<engine::Sprite> _starLight;
    std::shared_ptr<engine::Node> _emptyForAct;
    std::array<std::vector<BallPtr>, 6> _ballList;
    std::vector<std::shared_ptr<engine::Sprite>> _lights;
    std::vector<std::shared_ptr<engine::Sprite>> _litLights;

private:
    void blinkLamps();
    bool _lampPhase = false;
    double _homeX = 0;
    engine::Vec2 _startPos;
    bool _canDrag = false;
};

}  // namespace korvel_mall::gamingshop
