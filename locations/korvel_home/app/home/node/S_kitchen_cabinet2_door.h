#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A sliding glass pane of the display cabinet (its child). A tap slides it between the
// left place (status 1) and the right place (status 2) in 0.5 s; whatever is dropped on
// it goes to the floor. The status reaches the record when the scene is left.
class S_kitchen_cabinet2_door : public common::StaticNode {
public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr engine::Vec2 kLeftPlace{71.6, 19.3};
    static constexpr engine::Vec2 kRightPlace{181.8, 19.3};
    static constexpr double kSlideTime = 0.5;
    static constexpr const char* kSlideSound = "sfx26113010";

    std::string TAG() const override { return "S_kitchen_cabinet2_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void doorEvent();
    static engine::Vec2 placeOf(int status) { return status == kRight ? kRightPlace : kLeftPlace; }

    bool _isDoorMove = false;
};

}  // namespace korvel_home
