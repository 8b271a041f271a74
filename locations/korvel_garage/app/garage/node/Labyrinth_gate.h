#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsWorld.h"

namespace korvel_garage {

class S_library_door;

// The ball maze on the library door's panel: a ball dragged by a finger through 30
// fixed obstacles (LabyrinthConfig) to a star, in a physics world of its own. Reaching
// the star solves the maze for good (IS_ACTIVE_LABYRINTH 2): the star bursts out as a
// movable star item that falls in front of the door. The door builds it in code, adds
// it to its clip and hands it every touch; it binds none itself.
//
// The world steps only while the right end of the hall is in view: a screen test every
// 1/30 s starts and stops the per-frame tick. Stopped, every body keeps its velocity.
class Labyrinth_gate : public engine::Sprite {
public:
    static constexpr const char* kBoard = "garage/static/library_door/8.png";
    static constexpr const char* kBall = "garage/static/library_door/9.png";
    static constexpr const char* kBallArrow = "garage/static/library_door/12.png";
    static constexpr const char* kRouteArrow = "garage/static/library_door/7.png";
    static constexpr const char* kStar = "garage/static/library_door/11.png";
    static constexpr const char* kActiveStar = "garage/dynamic/start.png";
    static constexpr const char* kGrabSound = "sfx26119025";
    static constexpr const char* kBurstSound = "sfx26119031";
    static constexpr const char* kBurstParticle = "car_zhakai";
    static constexpr const char* kSolvedKey = "IS_ACTIVE_LABYRINTH";
    static constexpr int kOff = 1;  // _status: world stopped
    static constexpr int kOn = 2;   // world running
    static constexpr double kScreenTest = 1.0 / 30;
    // The world runs while world-root x - V.w lies below this.
    static constexpr double kRunBelow = -3420;
    static constexpr double kGrabDistance = 80;
    static constexpr double kJointForce = 5;
    static constexpr double kBallRadius = 13;
    static constexpr engine::Vec2 kBallOffset{-1, 1};
    static constexpr double kStarRadius = 12;
    static constexpr engine::Vec2 kStarPoint{820, 195};
    static constexpr engine::Vec2 kActiveStarPoint{542, 36};
    static constexpr double kActiveStarScale = 1.3;
    static constexpr engine::Vec2 kBallArrowOffset{-1, 25};
    static constexpr double kBurstTime = 0.6;

    // Builds the whole maze at once: board, world, obstacles, ball and screen test, and
    // while the host's maze is unsolved the route arrows and the star.
    static std::shared_ptr<Labyrinth_gate> create(const std::shared_ptr<S_library_door>& doorway,
                                                  engine::Vec2 ballIniPos);

    std::string typeName() const override { return "Labyrinth_gate"; }

    // x, y in world (screen) points.
    bool onTouchBegan2(double x, double y);
    void onTouchMoved2(double x, double y);
    void onTouchEnded2(double x, double y);
    // The activated-star picture, when the host's star is active.
    void loadStartActive();
    // One update: step, sync, the ball's place written to the host.
    void tick();
    // The screen test (also run by its own timer).
    void judgeScreenOnce();
    void onExitTransitionDidStart() override;

    // --- state ---
    std::weak_ptr<S_library_door> _doorway;
    engine::Vec2 _ballIniPos;
    std::vector<engine::SpritePtr> _arrowTab;
    int _status = kOff;
    std::unique_ptr<engine::PhysicsWorld> _world;
    engine::PhysicsBodyPtr _edge;
    engine::SpritePtr _ball;
    engine::PhysicsBodyPtr _ballBody;
    engine::SpritePtr _arrow;
    engine::SpritePtr _star;
    engine::PhysicsBodyPtr _starBody;
    engine::SpritePtr _activeStar;
    bool _isTouch = false;
    engine::PhysicsMouseJointPtr _joint;
    bool _contactListener = false;
    engine::ActionPtr _judgeScreenAct;

private:
    void loadDisplay();
    void loadLabyrinth();
    void loadWorld();
    void createLabyrinth();
    void loadBallBody();
    void judgeScreen();
    void loadArrow();
    void loadStart();
    void openTick();
    void closeTick();
    void openContactListener();
    void closeContactListener();
    void contactCallback(const engine::PhysicsContact& contact);
    void contactStarEvent();
    void removeArrows();
    void loadStartNode();
    void getEffect(engine::Node& root, engine::Vec2 p);
    void clickFeedback();
    void removeGuideArrow();
    void destroyWorld();
    engine::Vec2 ballWorldPos() const;
    bool _won = false;
};

}  // namespace korvel_garage
