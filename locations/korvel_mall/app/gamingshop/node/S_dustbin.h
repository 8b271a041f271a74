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
};

}  // namespace korvel_mall::gamingshop
