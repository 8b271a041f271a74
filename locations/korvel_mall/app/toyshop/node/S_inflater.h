#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

class D_ballon;

// The balloon pump. Every tap makes a balloon of the next kind grow from its nozzle with
// two pump strokes; at most nine balloons stay in the shop, the oldest going first.
// Things let go over its right side roll on into the ball pit.
class S_inflater : public common::StaticNode {
public:
    static constexpr double kWidth = 155;
    static constexpr double kHeight = 140;
    static constexpr double kItemMargin = 30;
    static constexpr double kRoleMargin = 60;
    static constexpr std::size_t kMaxBallons = 9;
    static constexpr engine::Vec2 kNozzle[3] = {{3.2, 52.8}, {7.3, 48.7}, {8.0, 55.4}};
    static constexpr double kBallonAngle = -70;
    static constexpr const char* kStrokeSounds[2] = {"sfx26106057", "sfx26106058"};

    std::string TAG() const override { return "S_inflater"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // A balloon taken from the pump gets its record back, to be saved where it is let go.
    void nodeTouchBegan(common::DynamicNode& node) override;

    void workAction();
    std::shared_ptr<D_ballon> loadBallon();
    // Keeps at most kMaxBallons in the shop's list: removes the oldest, one per call.
    void updateBallonNum();

    std::shared_ptr<engine::Sprite> _inflater;
    int _ballonId = 1;
    bool _isTouch = false;
};

}  // namespace korvel_mall::toyshop
