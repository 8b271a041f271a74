#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A stone of the greenhouse: a picture only, never a drop target, deaf to taps.
class S_stone : public common::StaticNode {
public:
    std::string TAG() const override { return "S_stone"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace korvel_mall
