#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "engine/nodes/ClippingNode.h"

namespace korvel_garage {

class Labyrinth_gate;

// The sliding door of the equipment library, carrying the ball maze on its panel behind
// a clip of its own. Closed (status 1, y 0) it hops every 5 s and sends every drop to
// the floor, except the maze's won star (a D_star of tag 1), which it takes and which
// activates the star for good (IS_ACTIVE_START 2). Once the star is active a tap on its
// bottom band slides it up to y 285 (status 2), where it takes no drops, and back down.
// Its record keeps the status, the ball's place and its position.
class S_library_door : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr engine::Size kSize{748.5, 377.5};
    static constexpr const char* kMask = "garage/static/library_door/mask.png";
    static constexpr engine::Vec2 kMaskPoint{365, 210};
    static constexpr engine::Vec2 kGatePoint{300, 13};
    static constexpr engine::Vec2 kBallStart{255, 127};
    static constexpr double kBand = 70;
    static constexpr double kOpenY = 285;
    static constexpr double kOpenOvershoot = 305;
    static constexpr double kOpenTime = 1.5;
    static constexpr double kOpenSettle = 0.4;
    static constexpr double kCloseTime = 0.6;
    static constexpr double kBounce = 5;
    static constexpr double kBounceTime = 0.1;
    static constexpr double kHopEvery = 5;
    static constexpr const char* kOpenSound = "sfx26119035";
    static constexpr const char* kCloseSound = "sfx26119036";
    static constexpr const char* kStartKey = "IS_ACTIVE_START";
    static constexpr const char* kSolvedKey = "IS_ACTIVE_LABYRINTH";
    static constexpr int kMazeStarTag = 1;

    std::string TAG() const override { return "S_library_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    // Builds the maze and restores the saved state with a movement of time 0.
    void loadLabyrinth(bool noSound);
    void loadGate();
    void activeStart();
    void controlDoor();
    void openDoor(double time = kOpenTime, bool noSound = false);
    void closeDoor(double time = kCloseTime, bool noSound = false);
    // Writes the ball's place into the record after a physics step, in memory only while
    // the ball rolls; the place is stored in the frame the ball comes to rest (it moved
    // less than kBallRestStep in the step), when the maze stops running (storeBallPos),
    // and with any other write of the garage's layout, leaving among them.
    void updateBallPos(engine::Vec2 point);
    // Stores the ball's place when a rolling ball left it unstored.
    void storeBallPos();
    static constexpr double kBallRestStep = 0.005;
    void changeStatus(int status);
    void guideEvent();
    void guideAct();
    void stopGuideEvent();
    void stopGuideAct();

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    // Whether the node is the maze's won star.
    static bool isMazeStar(const common::DynamicNode& node);

    int _isActive = 1;
    int _startActive = 1;
    engine::Vec2 _ballIniPos = kBallStart;
    // The ball's place was written in memory since it was last stored.
    bool _ballPlaceUnstored = false;
    bool _ballResting = true;
    bool _canControl = true;
    engine::ClippingNodePtr _clip;
    std::shared_ptr<Labyrinth_gate> _gate;
    engine::ActionPtr _guideEvent;
    engine::ActionPtr _guideAct;
    engine::ActionPtr _moveAct;
};

}  // namespace korvel_garage
