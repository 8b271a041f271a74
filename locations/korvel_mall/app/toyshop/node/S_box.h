#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

// The toy box: up to twenty small items (160 wide at most) lie inside it at random
// heights behind its front; nothing stacks on them and characters never go in (one
// dropped high over the box goes behind it).
class S_box : public common::StaticNode {
public:
    static constexpr int kCapacity = 20;
    static constexpr double kMaxItemWidth = 160;
    static constexpr double kItemZ = 5;
    static constexpr const char* kDropSound = "sfx26106013";

    std::string TAG() const override { return "S_box"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void setIgnoreDetct(common::DynamicNode& node);
};

}  // namespace korvel_mall::toyshop
