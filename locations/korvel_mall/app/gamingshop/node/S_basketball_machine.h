#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/S_baseScore_machine.h"
#include "zk/core/PlanHandle.h"

namespace korvel_mall::gamingshop {

// The basketball machine: five balls lie in its tray; a ball picked up and let go is
// thrown towards the net and rolls back into the tray, hit or miss. A tap on the cabinet
// or a coin starts a 50 s game that lays out five fresh balls and counts the hits;
// outside a game a hit flashes the lamps. Nothing of it is saved.
class S_basketball_machine : public S_baseScore_machine {
public:
    // A ball: a plain picture with its two flags.
    class Ball : public engine::Sprite {
    public:
        std::string typeName() const override { return "Ball"; }
        // Lying still in the tray.
        bool _isStatic = true;
        // May be picked up.
        bool _canTouch = true;
    };
    using BallPtr = std::shared_ptr<Ball>;

    static constexpr engine::Size kSize{306, 573};
    static constexpr double kRimPosY = 240;
    static constexpr double kGameTime = 50;
    static constexpr double kHeldRaise = 56;
    static constexpr double kScrollDistance = 40;
    static constexpr double kSampleCooldown = 0.1;
    // A throw target is raised to kTargetLine (240 + 116) and kept under kTargetTop.
    static constexpr double kTargetLine = 356;
    static constexpr double kTargetTop = 450;
    static constexpr double kNear = 30;
    static constexpr double kNetX = 149.6;
    static constexpr double kNetY = 276;
    static constexpr int kLanes = 4;
    static constexpr const char* kFolder = "gamingshop/static/basketball_machine/";
    static constexpr const char* kPickSound = "sfx26110018";
    static constexpr const char* kStartSound = "sfx26110022";
    static constexpr const char* kInSound = "sfx26110023";
    static constexpr const char* kNetSound = "sfx26110024";
    static constexpr const char* kLandSound = "sfx26110025";

    static const std::array<engine::Vec2, 5> kRestPositions;
    static const std::array<engine::Vec2, 4> kFreeSpots;
    static const std::array<std::array<int, 2>, 4> kLaneRanges;
    static const std::array<engine::Vec2, 3> kHitTriangle;

    std::string TAG() const override { return "S_basketball_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void onRender() override;
    void loadOther() override;

    // --- the protocol and the game frame ---
    Play startState() const override { return Play::CoinGoingIn; }
    void startGame() override;
    void gameOver() override;
    void scoreReset() override;
    void addSorce(int value = 1, double time = kStepTime) override;

    // --- touches ---
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    // Offers a drag sample (screen point); ignored while the cool-down runs.
    void recordStartPoint(const engine::Vec2& p, bool force = false);

    // --- the throw ---
    void isNeedThrowBall(const BallPtr& ball);
    // The throw target from the two samples (machine units); it replaces _endPoint.
    engine::Vec2 setEndPosition();
    // The target of a drag from start to end (machine units): pushed on, its height
    // corrected, clamped into the ball area.
    static engine::Vec2 throwTarget(const engine::Vec2& start, const engine::Vec2& end);
    void throw2Rim(const BallPtr& ball, double distance, std::optional<double> turn = std::nullopt);
    // Strictly inside the triangle (a point on an edge is outside).
    static bool isTouchInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                                  const engine::Vec2& c);
    // Whether a ball's centre at p scores.
    static bool scores(const engine::Vec2& p);
    void throw2RimSuccess(const BallPtr& ball);
    void throwSuccessEvent(const BallPtr& ball);
    void throw2RimSuccessEnd(const BallPtr& ball, const engine::Vec2& point);
    void throwFailEvent(const BallPtr& ball, double distance, std::optional<double> turn);
    void throwFailRollDown(const BallPtr& ball, double landingY, double fall);
    // The landing lane (1 to 4) of the next hit, never the last one's.
    int nextLane();

    // --- resting balls in the way ---
    void pushOutOtherBall(const engine::Vec2& point);
    BallPtr getNearByBall(const engine::Vec2& point);
    std::optional<engine::Vec2> getAlternatePos(const engine::Vec2& point);

    // --- lamps and reactions ---
    void lightEffect();
    void lightEffectCycle();
    void feedback();

    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;

    // The ball area of the held and thrown balls (machine units).
    static engine::Rect ballArea();

    int _lastEndXIndex = 0;
    std::shared_ptr<engine::Sprite> _rimNet;
    std::vector<BallPtr> _ball;
    std::array<std::vector<std::shared_ptr<engine::Sprite>>, 2> _light;
    std::array<std::vector<std::shared_ptr<engine::Sprite>>, 2> _lightGlow;
    std::optional<engine::Vec2> _startPoint;
    std::optional<engine::Vec2> _endPoint;
    bool _recordCold = false;
    bool _sampled = false;
    bool _canDrag = false;
    BallPtr _clickBall;
    std::shared_ptr<engine::Sprite> _scoreBase;
    std::shared_ptr<engine::Sprite> _progressBase;
    std::shared_ptr<engine::Sprite> _stencil;
    std::shared_ptr<engine::ClippingNode> _clip;

private:
    // Five balls at their rest positions; dropped in with a bounce when animated.
    void loadBalls(bool animated);
    bool alive(const BallPtr& ball) const { return ball && ball->getParent() == this; }
    double _restScale = 1;
    zk::PlanHandle _coolPlan;
};

}  // namespace korvel_mall::gamingshop
