#pragma once

#include "common/objects/StaticNode.h"

namespace korvel_garage {

// The wash bay's front strip: an invisible drop zone that refuses vehicles (they go on
// to the next piece or the floor) and lays anything else on the floor with its bottom no
// lower than y 130 of the world.
class S_wash_area : public common::StaticNode {
public:
    static constexpr engine::Size kSize{990, 150};
    static constexpr double kLowestBottom = 130;

    std::string TAG() const override { return "S_wash_area"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void placeFloor(common::DynamicNode& node);
};

}  // namespace korvel_garage
