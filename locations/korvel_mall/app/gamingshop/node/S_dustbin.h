#pragma once

#include <string>

#include "common/bases/S_baseDustbin.h"

namespace korvel_mall::gamingshop {

// The arcade's dustbin: what the bin takes jumps into it, shrinking, and is gone.
class S_dustbin : public common::S_baseDustbin {
public:
    static constexpr double kFallTime = 0.3;
    static constexpr double kInsideY = 50;
    static constexpr double kHop = 80;
    static constexpr double kBehindAfter = 0.2;
    static constexpr const char* kDropSound = "sfx26102061";

    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
    bool drop(common::DynamicNode& node) override;
    // Only what is let go over the bin goes in (the middle of its bottom edge within the
    // bin's box): a thing set down beside it, on the bench next to it, whose box merely
    // reaches over the bin's edge is left to the pieces around.
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
};

}  // namespace korvel_mall::gamingshop
