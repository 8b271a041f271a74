#pragma once

#include <string>
#include <utility>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The two-tier flower stand of the yard: pots and other items can be put on either tier;
// characters and items outside it fall to the floor below (behind it where that is).
class S_flower_shelf : public common::StaticNode {
public:
    std::string TAG() const override { return "S_flower_shelf"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void onEnterTransitionFinish() override {}
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    // The tier for a reference point and width: the clamped point on it.
    static engine::Vec2 judgeDynamicNode(const engine::Vec2& reference, double width);

    static constexpr double kTierSplit = 113;
};

}  // namespace korvel_home
