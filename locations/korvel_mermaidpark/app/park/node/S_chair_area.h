#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The drop zone just above the red bench: what is let go on it goes to the bench, which
// then takes it whatever its height.
class S_chair_area : public common::StaticNode {
public:
    static constexpr double kWidth = 220;
    static constexpr double kHeight = 40;
    // The middle of a dropped box must be above this line.
    static constexpr double kLowest = -24;

    std::string TAG() const override { return "S_chair_area"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
};

}  // namespace korvel_mermaidpark
