#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The rabbit pen: a lower and an upper level for items and characters alike.
class S_rabbit_area : public common::StaticNode {
public:
    std::string TAG() const override { return "S_rabbit_area"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode&) override {}

    // Where a node with this reference point and width goes: the point on a level, or
    // nothing (floor in front or refusal: see staticJudgeNode).
    static std::optional<engine::Vec2> levelPoint(const engine::Vec2& reference, double width);
};

}  // namespace korvel_home
