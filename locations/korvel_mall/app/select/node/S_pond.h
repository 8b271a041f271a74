#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The greenhouse pond: a small item dropped on it settles on the water inside its bounds
// with a splash and bobs (fish do not); taking one out splashes again. Characters and
// large items land on the floor in front of it.
class S_pond : public common::StaticNode {
public:
    static constexpr double kLimit = 100;
    // The water's bounds and its sloping lower-left edge, in the pond's units.
    static constexpr double kEdgeX = 166;
    static constexpr double kEdgeY = 85;
    static constexpr double kSlopeTop = 60;
    static constexpr double kSlope = 0.15;
    static constexpr double kLeftMargin = 30;
    static constexpr double kRight = 310;
    static constexpr double kBottom = 40;
    static constexpr double kTop = 140;
    static constexpr double kSplashTop = 160;
    static constexpr int kSplashZ = 500;
    static constexpr int kWaterZ = 1000;

    std::string TAG() const override { return "S_pond"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void loadGrass();
    void loadWave(common::DynamicNode& node);
    void floatAction(common::DynamicNode& node);
    // Where a small item's bottom centre settles, from where it was let go (w its width
    // on screen).
    static engine::Vec2 settlePoint(engine::Vec2 b, double w);
};

}  // namespace korvel_mall
