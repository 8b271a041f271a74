#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_nursery {

// The toy box: an open box that takes up to kMaxItems small items (at most kMaxItemWidth
// wide), never characters. An item in the box takes no drops (nothing is stacked on it)
// until it is picked up; its front picture is drawn over the contents.
class S_box : public common::StaticNode {
public:
    static constexpr int kMaxItems = 20;
    static constexpr double kMaxItemWidth = 160;
    static constexpr double kSide = 17;
    static constexpr double kFrontZ = 500;
    static constexpr double kItemZ = 5;
    static constexpr const char* kDropSound = "sfx26106013";

    std::string TAG() const override { return "S_box"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    static void setIgnoreDetct(common::DynamicNode& node);
};

}  // namespace korvel_nursery
