#pragma once

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvel_mall::toyshop {

// The state of the building-blocks pedestal, which the blocks popup keeps and the block
// pile stores as its iniInfo: ten columns (1 ... 10, left to right), rows counted upward
// from 1 (row 1 is the pedestal's own top). Each column holds four sparse maps keyed by
// row: typeInfo (the tag of the brick whose left cell lies there, 0 once taken off),
// heightInfo (the top of that cell: 1 studs, 0 smooth, -1 emptied), widthInfo (that
// brick's width in cells) and info (its stud flags, left to right). A grid with no
// columns is the handed-back state of a popup closed with nothing built.
class BlockGrid {
public:
    static constexpr int kColumns = 10;
    static constexpr int kMaxTag = 5;

    struct Column {
        std::map<int, int> typeInfo;
        std::map<int, int> heightInfo;
        std::map<int, int> widthInfo;
        std::map<int, std::vector<int>> info;
        bool operator==(const Column&) const = default;
    };
    struct Rest {
        int height = 1;
        bool isCanPlace = false;
        bool operator==(const Rest&) const = default;
    };

    std::vector<Column> columns;

    // Ten columns, each with the pedestal's studs in row 1.
    static BlockGrid fresh();
    bool empty() const { return columns.empty(); }
    // Whether the first column has any heightInfo (a grid a popup can restore).
    bool hasHeights() const { return !columns.empty() && !columns.front().heightInfo.empty(); }
    // The highest row any map of any column mentions (0 for none).
    int topRow() const;

    // Walks column x (1 ... 10) down from row y: the first row with studs ends it with
    // (row, can snap), the first smooth one with (row, cannot snap); emptied and unused
    // rows are passed over. A column outside the grid: (y, cannot snap); nothing found
    // or y below 1: (1, cannot snap).
    Rest findFillY(int x, int y) const;
    // The resting row of a brick of `width` cells whose left column counted from 0 is
    // gridX, each covered column walked down from row fromRow: the highest row reached,
    // snapping when a column that ended at that row ended on studs. It rests in row
    // height + 1.
    Rest getMaxHeightInfo(int gridX, int fromRow, int width) const;
    // Whether any of the columns x ... x + width - 1 (x from 1) has studs or a smooth top
    // at row y; nothing for x or y below 1; columns outside the grid are free.
    std::optional<bool> isFill(int x, int y, int width) const;
    // Records a brick (tag, stud flags) placed with its left column `start` (from 0) in
    // row y, or taken off from there. Cells outside the grid are not recorded.
    void place(int start, int y, int tag, const std::vector<int>& studs);
    void takeOff(int start, int y, int width);

    // The stored form: a list of ten column objects, each with the four maps keyed by the
    // row as decimal text; no columns: an empty list.
    nlohmann::json toJson() const;
    // Reads a stored grid. What cannot be trusted is dropped with one log line naming
    // `what`, the rest is kept: a value that is not a list of ten column objects gives an
    // empty grid; rows whose key is not a whole number from 1, tags outside 0 ... 5,
    // bricks reaching past column 10 and values of the wrong kind are left out.
    static BlockGrid fromJson(const nlohmann::json& stored, const char* what);

    bool operator==(const BlockGrid&) const = default;
};

}  // namespace korvel_mall::toyshop
