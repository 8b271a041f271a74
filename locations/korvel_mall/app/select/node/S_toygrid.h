#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace common {
class RoleNode;
}

namespace korvel_mall {

// The sky garden's hopscotch grid painted on the floor. A character dropped on it stands
// there and, when its feet land on one of the ten cells, raises one leg; items are not
// taken. Characters on it hang from the world root among the floor's things while the grid
// stays their holder for saving and picking up; the painted picture lies under everything.
class S_toygrid : public common::StaticNode {
public:
    static constexpr const char* kPicture = "select/4/static/toygrid.png";
    static constexpr int kCells = 10;
    // A foot reaches this far above or below a cell and still stands in it.
    static constexpr double kFootReachY = 12;
    static constexpr double kPaintZ = -9999;

    struct Cell {
        engine::Vec2 centre;
        double halfWidth;
        double halfHeight;
    };
    static const std::array<Cell, kCells> kCellTable;

    std::string TAG() const override { return "S_toygrid"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& role) override;

    // The cell under feet at p (the grid's units) of a stance half-width d: the first in
    // order whose reach holds p, numbered from 1.
    static std::optional<int> cellAt(const engine::Vec2& p, double d);
    // The leg part the character raises at p (5 or 6), or nothing.
    static std::optional<int> legFor(const engine::Vec2& p, double d);
    // Gives the character the leg rule at p.
    void legRule(common::RoleNode& role, const engine::Vec2& p, bool atBuild);

    std::shared_ptr<engine::Sprite> _paint;
};

}  // namespace korvel_mall
