#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The step in front of the bunk bed's cabinet. Characters dropped on it stand on its top
// edge; items are refused and go on to what lies behind. It registers itself as the main
// layer's _step, so that the cabinet's middle drawer can tell whether someone stands on it.
class S_step : public common::StaticNode {
public:
    static constexpr double kRoleZ = 1;
    static constexpr double kRoleHop = 5;

    std::string TAG() const override { return "S_step"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // The number of characters standing on the step.
    int getRoleNum() const;
};

}  // namespace korvel_home
