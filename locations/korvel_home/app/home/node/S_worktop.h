#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The worktop at the left of the counter: a top surface and, below it, a cupboard that
// the cupboard doors in front of it open. A pot dropped at its upper left corner goes to
// the oven's hob; what it does not place falls to the floor.
//
// Positions are the worktop's own units, origin at its lower left corner; a dropped item
// is measured by its drop box (getInteractiveBox).
class S_worktop : public common::StaticNode {
public:
    static constexpr engine::Size kSize{190, 130};
    // Pots dropped above kPotY and left of kPotX go to the oven.
    static constexpr double kPotX = 30, kPotY = 70;
    // The top: items dropped above kTopAboveY.
    static constexpr double kTopAboveY = 52, kTopMinY = 88, kTopMaxY = 110, kTopDepth = 2000;
    // The cupboard: items at most kCupboardMaxHeight high with x in [0, kCupboardMaxDropX).
    static constexpr double kCupboardMaxHeight = 65, kCupboardMaxDropX = 160;
    static constexpr double kCupboardMinX = 8, kCupboardMaxX = 131, kCupboardMinY = 6, kCupboardTop = 30;
    // Items taller than this stand on the cupboard's floor.
    static constexpr double kTallItem = 60;
    static constexpr double kCupboardDepth = 1000;

    std::string TAG() const override { return "S_worktop"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // Where an item goes: its bottom middle and depth, or nothing.
    struct Place {
        engine::Vec2 point;
        double z = 0;
    };
    std::optional<Place> judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos);
};

}  // namespace korvel_home
