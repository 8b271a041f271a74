#pragma once

#include "common/objects/StaticNode.h"

namespace korvel_garage {

// An invisible drop zone of the garage's layout, where no furniture stands. Tag 2 puts
// what is dropped beside it; any other tag hands vehicles to the car park and lays other
// things on the floor in front of it. It ranks below every piece under a dropped item:
// it stands at depth -5000 (it draws nothing, so only the order of drops sees it).
class S_normal : public common::StaticNode {
public:
    static constexpr double kPriorityZ = -5000;
    static constexpr int kSideTag = 2;

    std::string TAG() const override { return "S_normal"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
};

}  // namespace korvel_garage
