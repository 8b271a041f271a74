#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The dining table: items dropped inside the polygon drawn on its top stay there; what
// it does not take falls to the floor behind or in front of it. The dining chairs hand it
// what they do not take.
//
// Positions are the table's own units, origin at its lower left corner; a dropped node is
// measured by its drop box (getInteractiveBox).
class S_desk : public common::StaticNode {
public:
    // A table whose recorded y is above this is a raised one: drops meet it up to
    // kRaisedDropHeight above its bottom (world units).
    static constexpr double kRaisedAbove = 200, kRaisedDropHeight = 500;
    // Items not taken fall behind the table when their bottom is above its height over this.
    static constexpr double kBehindShare = 1.5;

    std::string TAG() const override { return "S_desk"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    engine::Rect getInteractiveBox() const override;

    // The number (from 1) of the first placement polygon holding the point, or nothing.
    std::optional<int> getPutPoint(const engine::Vec2& pos) const;

    std::vector<std::vector<engine::Vec2>> _polyTbl;
};

}  // namespace korvel_home
