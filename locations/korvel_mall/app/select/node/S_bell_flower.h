#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A hanging bell flower of the sky garden: it sways from its top for good, and a tap
// rings it and stretches it once (a tap while it still rings does nothing). Anything
// dropped on it falls to the floor below.
class S_bell_flower : public common::StaticNode {
public:
    static constexpr double kSwayDegrees = 0.8;
    static constexpr double kSwayTime = 0.5;
    static constexpr double kStretchStep = 0.1;

    std::string TAG() const override { return "S_bell_flower"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    bool _isTouch = false;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 1}; }
};

}  // namespace korvel_mall
