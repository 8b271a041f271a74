/*
 * Checks the brick grid on its own, without a scene: which row a brick comes to rest on, which
 * cells count as taken, what placing and taking off write into the column maps, and how the grid
 * passes through its JSON form. Grids are built with gridWith, then queried or compared whole with
 * ==. Two ways of counting columns meet here: place, takeOff, getMaxHeightInfo and the columns
 * vector count from 0, while findFillY and isFill count from 1.
 */
#include <gtest/gtest.h>

#include "locations/korvel_mall/app/toyshop/node/BlockGrid.h"
#include "startup/LogRecorder.h"

namespace {

using korvel_mall::toyshop::BlockGrid;
using Rest = BlockGrid::Rest;

// A new grid with bricks placed: (left column from 0, row, tag, studs).
struct Brick {
    int start, row, tag;
    std::vector<int> studs;
};
// Bricks go in by list order on top of a fresh grid. The row is taken as given: a brick put in row
// 9 with nothing beneath it is accepted.
BlockGrid gridWith(std::initializer_list<Brick> bricks) {
    BlockGrid g = BlockGrid::fresh();
    for (const Brick& b : bricks) g.place(b.start, b.row, b.tag, b.studs);
    return g;
}

TEST(BlockGridTest, TheRestingRowOfABrick) {
    // Index 2 is the smooth end (0) and index 3 the studded one (1), which are columns 3 and 4
    // when counted from 1.
    const BlockGrid redOn34 = gridWith({{2, 2, 2, {0, 1}}});
    const BlockGrid yellowOn56 = gridWith({{4, 2, 3, {0, 0}}});
    struct Case {
        const char* name;
        const BlockGrid& grid;
        int gridX, fromRow, width;
        Rest want;
    };
    // The highest row under the width decides. Over columns 4-5 the walk finds the red stud in row
    // 2 at index 3 and only the pedestal in row 1 at index 4, so the answer is {2, true}.
    const Case cases[] = {
        {"pink over columns 4-5 lands on the red brick's studs", redOn34, 3, 5, 2, {2, true}},
        {"pink over columns 2-3 meets the red brick's smooth end", redOn34, 1, 5, 2, {2, false}},
        {"on the bare pedestal", redOn34, 6, 5, 3, {1, true}},
        {"blue over the smooth yellow brick", yellowOn56, 4, 4, 1, {2, false}},
        {"blue beside it on the pedestal", yellowOn56, 6, 4, 1, {1, true}},
        {"held below the pile the walk starts lower", redOn34, 3, 1, 2, {1, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.grid.getMaxHeightInfo(c.gridX, c.fromRow, c.width), c.want) << c.name;
}

TEST(BlockGridTest, WalkingDownAColumn) {
    BlockGrid g = gridWith({{2, 2, 2, {0, 1}}, {3, 3, 5, {1}}});
    // Taking the brick off leaves row 3 in the height map with -1 instead of erasing it, so the
    // walk has an emptied row to pass over.
    g.takeOff(3, 3, 1);
    struct Case {
        int x, y;
        Rest want;
    };
    // Here x = 3 reads index 2. A column outside 1 to 10 hands back the y it was given, with
    // false: (0, 4) gives {4, false}.
    const Case cases[] = {
        {3, 9, {2, false}},  // smooth top
        {4, 9, {2, true}},   // the emptied row 3 is passed over
        {1, 9, {1, true}},   // the pedestal
        {0, 4, {4, false}},  // outside the grid
        {11, 6, {6, false}},
        {3, 0, {1, false}},  // below row 1
    };
    for (const Case& c : cases) EXPECT_EQ(g.findFillY(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST(BlockGridTest, OccupiedCells) {
    const BlockGrid g = gridWith({{2, 2, 2, {0, 1}}});
    // The answer is an optional, and no value equals neither true nor false. Columns 2-3 count as
    // taken because the red brick's left end is in column 3, so one taken cell is enough.
    EXPECT_EQ(g.isFill(3, 2, 1), true);
    EXPECT_EQ(g.isFill(2, 2, 2), true);
    EXPECT_EQ(g.isFill(5, 2, 3), false);
    EXPECT_EQ(g.isFill(10, 2, 3), false);  // columns past the grid are free
    EXPECT_EQ(g.isFill(0, 2, 1), std::nullopt);
    EXPECT_EQ(g.isFill(3, 0, 1), std::nullopt);
}

TEST(BlockGridTest, PlacingAndTakingOffRecordsEveryCoveredColumn) {
    BlockGrid g = BlockGrid::fresh();
    g.place(0, 2, 4, {1, 1, 1});
    // Tag, width and stud list are read at the brick's left column; the height map is filled in
    // all three columns it covers.
    EXPECT_EQ(g.columns[0].typeInfo.at(2), 4);
    EXPECT_EQ(g.columns[0].widthInfo.at(2), 3);
    EXPECT_EQ(g.columns[0].info.at(2), (std::vector<int>{1, 1, 1}));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.columns[static_cast<std::size_t>(c)].heightInfo.at(2), 1);
    EXPECT_FALSE(g.columns[3].heightInfo.count(2));
    g.place(1, 3, 5, {1});
    g.takeOff(0, 2, 3);
    // Tag 0 marks the emptied row, while its width and studs are erased. With the heights at -1,
    // findFillY passes row 2 and reaches the pedestal again.
    EXPECT_EQ(g.columns[0].typeInfo.at(2), 0);
    EXPECT_FALSE(g.columns[0].widthInfo.count(2));
    EXPECT_FALSE(g.columns[0].info.count(2));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.columns[static_cast<std::size_t>(c)].heightInfo.at(2), -1);
    // The brick above stays where it was.
    EXPECT_EQ(g.columns[1].typeInfo.at(3), 5);
    EXPECT_EQ(g.findFillY(1, 9), (Rest{1, true}));
}

TEST(BlockGridTest, TheStoredFormRoundTripsWithRowsAsText) {
    BlockGrid g = gridWith({{0, 2, 4, {1, 1, 1}}, {6, 9, 2, {0, 1}}});
    // Emptied first, so that the round trip also carries a row with tag 0 and height -1.
    g.takeOff(6, 9, 2);
    const nlohmann::json j = g.toJson();
    ASSERT_EQ(j.size(), 10u);
    EXPECT_EQ(j[0]["typeInfo"]["2"], 4);
    EXPECT_EQ(j[0]["info"]["2"], nlohmann::json::array({1, 1, 1}));
    EXPECT_EQ(j[0]["heightInfo"]["1"], 1);
    EXPECT_FALSE(j[4]["typeInfo"].contains("2"));
    EXPECT_EQ(BlockGrid::fromJson(j, "test"), g);
    // An empty list stands for a grid with no columns, which is not the same as fresh() with its
    // ten.
    EXPECT_EQ(BlockGrid::fromJson(nlohmann::json::array(), "test"), BlockGrid{});
    EXPECT_EQ(BlockGrid{}.toJson(), nlohmann::json::array());
}

TEST(BlockGridTest, AStoredGridThatCannotBeTrustedIsCutToWhatCan) {
    const nlohmann::json good = gridWith({{0, 2, 4, {1, 1, 1}}, {4, 2, 5, {1}}}).toJson();
    struct Case {
        const char* name;
        std::function<nlohmann::json()> stored;
        // The grid read: nothing at all, or the good one less what each case spoils.
        std::function<void(BlockGrid&)> expect;
    };
    const BlockGrid kept = BlockGrid::fromJson(good, "test");
    const Case cases[] = {
        {"not a list", [] { return nlohmann::json{{"a", 1}}; }, [](BlockGrid& g) { g = {}; }},
        {"nine columns", [&] { auto j = good; j.erase(j.begin()); return j; }, [](BlockGrid& g) { g = {}; }},
        {"a column that is no record", [&] { auto j = good; j[3] = 7; return j; }, [](BlockGrid& g) { g = {}; }},
        {"a row key that is no whole number",
         [&] { auto j = good; j[4]["typeInfo"]["2.5"] = 3; j[4]["heightInfo"]["-1"] = 1; return j; },
         [](BlockGrid&) {}},
        {"a tag outside 0 to 5",
         [&] { auto j = good; j[4]["typeInfo"]["2"] = 9; return j; },
         [](BlockGrid& g) {
             // The brick loses its tag, width and studs, but its height entry in row 2 stays in
             // the expected grid.
             g.columns[4].typeInfo.erase(2);
             g.columns[4].widthInfo.erase(2);
             g.columns[4].info.erase(2);
         }},
        {"a brick reaching past column 10",
         [&] {
             auto j = good;
             // Index 9 is the last column, so a width of 2 would need index 10. The added brick is
             // dropped and the two good ones stay.
             j[9]["typeInfo"]["2"] = 2;
             j[9]["widthInfo"]["2"] = 2;
             j[9]["info"]["2"] = {0, 1};
             return j;
         },
         [](BlockGrid&) {}},
        {"studs that do not match the width",
         [&] { auto j = good; j[0]["info"]["2"] = {1, 1}; return j; },
         [](BlockGrid& g) {
             g.columns[0].typeInfo.erase(2);
             g.columns[0].widthInfo.erase(2);
             g.columns[0].info.erase(2);
         }},
        {"a map of the wrong kind", [&] { auto j = good; j[2]["heightInfo"] = "x"; return j; },
         [](BlockGrid& g) { g.columns[2].heightInfo.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that the warnings are counted from zero.
        test::LogRecorder log;
        BlockGrid want = kept;
        c.expect(want);
        EXPECT_EQ(BlockGrid::fromJson(c.stored(), "test"), want);
        int warnings = 0;
        for (std::size_t i = 0; i < log.lines.size(); ++i)
            if (log.levels[i] >= engine::LogLevel::Warning) ++warnings;
        // One warning covers the whole grid, however many entries are bad: the row key case spoils
        // two, "2.5" and "-1", and still logs one.
        EXPECT_EQ(warnings, 1);
    }
}

}  // namespace
