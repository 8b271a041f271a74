#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class S_bunker;

// The sandpit: sand toys, sand piles and characters are set down on a grid of 9 x 4 cells.
// A character set down on a cell without a hole digs one there (saved for good) and stands
// in it; items lie in holes that hold no item unless they are wider than 105, else on the
// sand at the cell. During Easter a run of three digs yields one egg, and so does the very
// first dig (digNum counts the Easter digs and lasts). A sand tool acts on the sand itself.
class S_sand : public common::StaticNode {
public:
    static constexpr double kWidth = 930;
    static constexpr double kHeight = 260;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 4;
    // Drops this low above the sandpit's bottom, or beside it, go to the floor in front.
    static constexpr double kFrontBand = 40;
    static constexpr double kFloorDistance = -20;
    // Items wider than this lie on the sand beside a hole.
    static constexpr double kWideItem = 105;
    static constexpr double kHoleBelowCell = 15;
    static constexpr double kPileLower = 13.5;
    static constexpr double kItemLower = 8;
    static constexpr double kBoxHeightFactor = 2.3;
    static constexpr int kEggType = 2;
    static constexpr double kEggScale = 0.8;

    struct Cell {
        int i = 0;  // column 1..9, left to right
        int j = 0;  // row 1..4, front to back
        bool operator==(const Cell&) const = default;
    };

    std::string TAG() const override { return "S_sand"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // Digs a hole at the cell and returns it.
    std::shared_ptr<S_bunker> loadBunker(Cell cell);
    // An Easter egg in the hole.
    void loadOtherNode(S_bunker& hole);
    // Removes the sand pile at a screen point, with its record.
    void clearSandpile(const engine::Vec2& screenPoint);
    // The nearest cell to a point in sandpit units: the nearest column (the left one on a
    // tie), then the nearest cell in it (the front one on a tie).
    static Cell getSandPos(const engine::Vec2& point);
    static engine::Vec2 getPointBySand(Cell cell) { return {95.0 * cell.i - 11, 50.0 * cell.j + 15}; }
    static double cellZ(Cell cell) { return 1000 - 10 * cell.j + cell.i; }
    void setBunkerInfo(S_bunker& hole);
    // 0 no hole, 1 hole.
    int getBunkerInfo(Cell cell) const;
    S_bunker* getBunkerNode(Cell cell) const;

    int _digNum = 0;
    std::vector<long long> _numTab;

private:
    struct Slot {
        int status = 0;
        std::weak_ptr<S_bunker> hole;
    };
    const Slot& slot(Cell c) const { return _bunkerInfo[c.i - 1][c.j - 1]; }
    Slot& slot(Cell c) { return _bunkerInfo[c.i - 1][c.j - 1]; }
    std::array<std::array<Slot, kRows>, kColumns> _bunkerInfo{};
};

}  // namespace korvel_mermaidpark
