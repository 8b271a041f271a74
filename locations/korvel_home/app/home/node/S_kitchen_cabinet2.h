#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The display cabinet at the right end of the counter: three levels (its top and two
// shelves) behind two sliding glass panes (S_kitchen_cabinet2_door, its children). Items
// and characters go to the level their drop height selects; what fits no level is refused.
//
// Positions are the cabinet's own units, origin at its lower left corner; a dropped
// node is measured by its box with its children.
class S_kitchen_cabinet2 : public common::StaticNode {
public:
    // Every level needs the bottom middle between these x.
    static constexpr double kMinDropX = 10;
    static constexpr double kLeftMargin = 30, kRightMargin = 20;
    static constexpr double kPlaceHop = 2;

    // A level: the drop heights it takes [fromY, toY), the height a node must stay below
    // (0: none), where its bottom is clamped (the upper bound less the node's height when
    // lessHeight), and the depth its nodes are drawn at less their y.
    struct Level {
        double fromY, toY;
        double maxHeight;
        double minY, maxY;
        bool lessHeight;
        double depth;
    };
    static constexpr std::array<Level, 3> kLevels{{{167, 1e9, 0, 185, 195, false, 1000},
                                                   {84, 167, 90, 106, 174, true, 600},
                                                   {8, 84, 90, 25, 85, true, 200}}};

    std::string TAG() const override { return "S_kitchen_cabinet2"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
};

}  // namespace korvel_home
