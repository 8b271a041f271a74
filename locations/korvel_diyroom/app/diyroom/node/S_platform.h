#pragma once

#include <string>

#include "common/bases/BaseFurniture.h"

namespace korvel_diyroom {

// A lecture desk: items go onto its top or into one of the three compartments under it
// (left, middle, right). Items in a compartment take no drops (worms and pets still do)
// until they are taken out. Characters and whatever fits nowhere are refused.
class S_platform : public common::BaseFurniture {
public:
    // Above this height (desk units) a drop is on the top; below it in a compartment.
    static constexpr double kTopLine = 60;
    // A thing this high or higher fits in no compartment.
    static constexpr double kCompartmentHeight = 55;

    std::string TAG() const override { return "S_platform"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

private:
    static void setIgnoreDetect(common::DynamicNode& node, bool flag);
};

}  // namespace korvel_diyroom
