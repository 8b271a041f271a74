#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The fenced hamster corner of the yard. Items dropped over it go inside the fence;
// characters (and items beyond its right end) go above or beside the fence.
class S_hamster_area : public common::StaticNode {
public:
    static constexpr engine::Size kSize{550, 160};
    static constexpr double kFenceHeight = 150;

    std::string TAG() const override { return "S_hamster_area"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode&) override {}

    // Lets the node fall to the floor from above the fence (disy units above the root).
    void placeFixPos(common::DynamicNode& node, double disy = kFenceHeight);
    // Puts the node on the floor beside the fence, not in it.
    void placeNodeSide(common::DynamicNode& node);
};

}  // namespace korvel_home
