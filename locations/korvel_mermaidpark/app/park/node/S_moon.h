#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The park's moon with its cloud: it rocks gently in the night sky. A tap sends it down
// with its cloud, turns the park to day and calls the sun up; the sun's tap calls it
// back (enter). Takes no drops.
class S_moon : public common::StaticNode {
public:
    std::string TAG() const override { return "S_moon"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override {}
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void enter();

    static constexpr double kSkyZ = -10001;
    static constexpr double kCloudZ = -10000;

    bool _isTouch = false;
    engine::Vec2 _enterPos;
    engine::Vec2 _leavePos;
    std::shared_ptr<engine::Sprite> _shine;
    std::shared_ptr<engine::Sprite> _cloud;
    engine::Vec2 _cloudEnterPos;
    engine::Vec2 _cloudLeavePos;
};

}  // namespace korvel_mermaidpark
