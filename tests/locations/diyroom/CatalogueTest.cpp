/*
 * Checks the furniture catalogue, first as plain data and then by building from it. The data tests
 * need no room: they compare group sizes, chosen rows and colours with listed values. The room
 * tests enter the DIY room and pass rows to placeRow, which must build a piece without altering
 * the shared table. Tabs, groups and rows are numbered from 1, while the containers behind them
 * are indexed from 0.
 */
#include "DiyroomFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_wallthing.h"
#include "locations/korvel_diyroom/app/diyroom/node/bar/Config.h"

namespace {

using diyroomtest::DiyTest;
using korvel_diyroom::bar::Config;

TEST(DiyCatalogue, GroupSizesFollowTheTabs) {
    // One inner list per tab, one number per group. The tabs add up to 35, 62, 47, 34 and 24,
    // which makes the 202 pieces the building test expects.
    const std::vector<std::vector<std::size_t>> sizes = {
        {9, 10, 9, 7}, {12, 10, 18, 22}, {5, 18, 8, 16}, {5, 3, 5, 21}, {6, 6, 12}};
    ASSERT_EQ(Config::tabCount(), 5u);
    for (int tab = 1; tab <= 5; ++tab) {
        // An ASSERT, because the loop below indexes the groups by this count and must not run past
        // them.
        ASSERT_EQ(Config::groupCount(tab), sizes[tab - 1].size()) << tab;
        for (std::size_t g = 0; g < sizes[tab - 1].size(); ++g)
            EXPECT_EQ(Config::groups(tab)[g].size(), sizes[tab - 1][g]) << tab << "/" << g + 1;
    }
    // Out-of-range numbers give zero or null instead of failing: group 1 of tab 1 has 9 rows, so
    // row 10 is null. The building test relies on this to end its row loop.
    EXPECT_EQ(Config::groupCount(0), 0u);
    EXPECT_EQ(Config::row(1, 1, 10), nullptr);
    EXPECT_EQ(Config::row(6, 1, 1), nullptr);
}

TEST(DiyCatalogue, SpotRowsAndColours) {
    struct Spot {
        int tab, group, row;
        const char* node;
        const char* key;
        nlohmann::json value;
    };
    const Spot spots[] = {
        {1, 1, 1, "S_sofa", "name", 2},
        {1, 1, 9, "S_sofa", "tag", 7},
        {1, 2, 6, "S_cabinet", "ignoreMoveHight", 60},
        {1, 3, 6, "D_fan", "imgPath", "diyroom/dynamic/d_fan/"},
        {2, 1, 5, "S_cupboard", "tag", 4},
        {2, 3, 11, "D_food", "tag", 128},
        {2, 3, 12, "D_food", "tag", 128},
        {3, 1, 5, "S_bed", "depth", 180},
        {3, 4, 2, "D_shock_toy", "tag", nullptr},
        {4, 3, 5, "S_washer", "flipLock", true},
        {5, 3, 12, "D_paintbucket", "colorId", 12},
    };
    for (const Spot& s : spots) {
        const nlohmann::json* r = Config::row(s.tab, s.group, s.row);
        ASSERT_NE(r, nullptr) << s.tab << "/" << s.group << "/" << s.row;
        EXPECT_EQ((*r)["info"]["node"], s.node) << s.tab << "/" << s.group << "/" << s.row;
        const nlohmann::json& p = (*r)["info"]["params"];
        // A null value in the list means the key must be absent. For the others, a missing key
        // reads as null and so fails the comparison instead of throwing.
        if (s.value.is_null()) EXPECT_FALSE(p.contains(s.key)) << s.node;
        else EXPECT_EQ(p.value(s.key, nlohmann::json()), s.value) << s.node;
    }
    // The two food rows of one type and tag differ in what they hold.
    EXPECT_NE((*Config::row(2, 3, 11))["info"]["child"][0]["params"]["tag"],
              (*Config::row(2, 3, 12))["info"]["child"][0]["params"]["tag"]);
    // Cupboards 2 and 3: the same sink, different taps.
    const auto sinkOf = [](int row) { return (*Config::row(2, 1, row))["info"]["child"][3]; };
    // The sink is the cupboard's fourth child and the tap is the sink's own first child, so the
    // difference lies one level further down.
    EXPECT_EQ(sinkOf(7)["params"], sinkOf(8)["params"]);
    EXPECT_NE(sinkOf(7)["child"][0]["params"]["tag"], sinkOf(8)["child"][0]["params"]["tag"]);
    // These three settings sit on the row itself, beside "info", and not among the piece's params.
    EXPECT_EQ((*Config::row(1, 3, 4)).value("flipLock", false), true);
    EXPECT_EQ((*Config::row(1, 4, 2)).value("isPairs", false), true);
    EXPECT_EQ((*Config::row(2, 4, 9)).value("hight", 0), 30);
    EXPECT_EQ(Config::iconColour(3, true), (engine::Color3{242, 115, 160}));
    EXPECT_EQ(Config::iconColour(5, false), (engine::Color3{187, 166, 235}));
    EXPECT_EQ(Config::contentColour(4), (engine::Color3{175, 233, 248}));
}

TEST_F(DiyTest, EveryRowBuildsAndPlacedPiecesLeaveTheirRowsAsListed) {
    h.enter("diyroom");
    // A full copy taken before any piece is built; the comparison at the end covers every row at
    // once.
    const nlohmann::json before = Config::table();
    int built = 0;
    for (int tab = 1; tab <= 5; ++tab)
        for (int g = 1; g <= static_cast<int>(Config::groupCount(tab)); ++g)
            for (int r = 1; const nlohmann::json* row = Config::row(tab, g, r); ++r) {
                common::SceneObject* piece = main()->placeRow(*row, {640, 400});
                ASSERT_NE(piece, nullptr) << tab << "/" << g << "/" << r;
                // Writing to the placed piece is the real trial: if it shared its params with the
                // row, the tag 999 would show up in the table.
                piece->setParam("tag", 999);
                ++built;
            }
    EXPECT_EQ(built, 202);
    EXPECT_EQ(Config::table(), before);
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(h.errors.empty()) << h.errors.front();
}

TEST_F(DiyTest, PlacingRowsGivesHoldersFreshIndicesAndHangsWallThings) {
    h.enter("diyroom");
    auto* bed1 = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*Config::row(3, 1, 1), {640, 200}));
    auto* bed2 = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*Config::row(3, 1, 2), {900, 200}));
    ASSERT_NE(bed1, nullptr);
    ASSERT_NE(bed2, nullptr);
    EXPECT_NE(bed1->_tblIndex, bed2->_tblIndex);
    EXPECT_EQ(bed1->_myInfo->params["tblIndex"], bed1->_tblIndex);
    // The fresh index belongs to the placed piece and its record; in the row it would be handed to
    // every later bed of that kind.
    EXPECT_FALSE(Config::row(3, 1, 1)->at("info").at("params").contains("tblIndex"));
    // A frame pair let go on a wall hangs there; let go on the floor it cannot stand.
    auto* onWall = dynamic_cast<korvel_diyroom::S_wallthing*>(main()->placeRow(*Config::row(1, 4, 2), {700, 450}));
    ASSERT_NE(onWall, nullptr);
    EXPECT_TRUE(onWall->_isPairs);
    EXPECT_FALSE(onWall->_fail);
    auto* onFloor = dynamic_cast<korvel_diyroom::S_wallthing*>(main()->placeRow(*Config::row(1, 4, 1), {700, 200}));
    EXPECT_TRUE(onFloor->_fail);
    // A floor piece let go high up comes down onto the floor.
    auto* table = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*Config::row(1, 2, 1), {640, 650}));
    // Let go at y = 650, the table must end below 260, so its drop height is not kept.
    EXPECT_LT(table->getPositionY(), 260);
    // The locked television.
    auto* tv = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*Config::row(1, 3, 4), {640, 200}));
    // This row carries flipLock beside "info"; the refused flip shows that placeRow passes the
    // setting on to the piece.
    EXPECT_FALSE(tv->flipEffect());
}

}  // namespace
