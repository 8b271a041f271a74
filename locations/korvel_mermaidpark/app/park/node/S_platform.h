#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The cement platform at the park's east end, carrying the stage, the blind-box
// machine, the fireworks cannons, two railings and a low lamp. It takes every node
// dropped on it, sorting it into one of its bands: behind the stage on the left, the
// front strip, the corner by the machine and the raised right end. Nothing is saved.
class S_platform : public common::StaticNode {
public:
    std::string TAG() const override { return "S_platform"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The bottom-centre point the platform puts a node of width w at, for a drop at p
    // (both in the platform's units).
    engine::Vec2 landingPoint(engine::Vec2 p, double w) const;

    static constexpr double kStoneScale = 1.284;
    static constexpr double kBoxShiftX = 30;
    static constexpr double kBoxWidthFactor = 1.2;
    static constexpr double kBoxHeightFactor = 1.9;
};

}  // namespace korvel_mermaidpark
