#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The low TV cabinet under the television: its shelf takes small items.
class S_tvCabinet : public common::StaticNode {
public:
    std::string TAG() const override { return "S_tvCabinet"; }
    void ctor(const nlohmann::json& params) override;
    // The shelf rule; false for what it refuses.
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
};

}  // namespace korvel_home
