#pragma once

#include <string>

#include "common/bases/SoilBed.h"
#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The raised flower bed beside the toilet block: it carries the soil patches, a sign and
// the sprayer, which are drop pieces of their own. The bed holds nothing: while the
// toilet door is open a drop is first offered to the toilet seat, and whatever the bed
// does not pass on falls to the floor in front of it. It takes no taps.
class S_parterre : public common::StaticNode, public common::SoilBed {
public:
    static constexpr double kFloorDisy = -20;
    static constexpr double kBoxHeightFactor = 3;
    static constexpr engine::Vec2 kEarthAt{20, 30};

    std::string TAG() const override { return "S_parterre"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Its world box, three times as high.
    engine::Rect getInteractiveBox() const override;
};

}  // namespace korvel_mermaidpark
