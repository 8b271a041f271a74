#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The kitchen counter's body: its housing and fronts. Its parts (worktop, oven, sink,
// cupboard doors, display cabinet) are its children; the body itself takes no drops.
class S_kitchen_cabinet : public common::StaticNode {
public:
    // Drops meet it up to this many times its own height.
    static constexpr double kDropHeightFactor = 1.3;

    std::string TAG() const override { return "S_kitchen_cabinet"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override { return false; }
    engine::Rect getInteractiveBox() const override;
};

}  // namespace korvel_home
