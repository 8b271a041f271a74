#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "locations/korvel_nursery/app/nursery/node/DisinfectHeater.h"

namespace korvel_nursery {

// The steriliser cabinet: it takes small items (never refusing a drop: anything else
// goes to the floor), heats while its door is closed and registers itself as the
// location's oven. It saves nothing of its own.
class S_disinfect : public common::StaticNode, public DisinfectHeater {
public:
    static constexpr double kMaxItemWidth = 90;
    static constexpr double kMaxItemHeight = 60;
    static constexpr double kBuiltScale = 0.8;

    std::string TAG() const override { return "S_disinfect"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The guide's hint: the items saved at kGuideLine or higher hop one after another.
    static constexpr double kGuideLine = 75;
    static constexpr const char* kGuideSound = "sfx26105099";
    std::optional<double> guideAction(bool isFirst) override;
};

}  // namespace korvel_nursery
