#include "DiyroomFixture.h"
#include "common/records/SavedLayouts.h"

namespace {

using diyroomtest::DiyTest;

// A saved room with damaged furniture records opens with what can be read: the bad
// records are left out, the good ones stand, decoration mode still opens and closes.
TEST_F(DiyTest, ADamagedSavedRoomOpensWithItsGoodRecords) {
    const nlohmann::json saved = nlohmann::json::parse(R"([
        {"node": "S_texture", "params": {"name": "wall", "tag": 9, "pattern": "x", "rect": [10, 10]}},
        {"node": "S_texture", "params": {"name": "floor", "tag": 2, "pattern": 99, "colorId": -4, "rect": [10, 10]}},
        {"node": "S_bed", "params": {"position": [600, 120], "tblIndex": -3}},
        {"node": "S_sofa", "params": {"position": [1e308, -1e308], "isFlip": "yes", "flipLock": 7}},
        {"node": "S_wallthing", "params": {"position": [700, 400], "isPairs": true}},
        {"node": "S_table", "params": [1, 2, 3]},
        {"node": "S_no_such_piece", "params": {"position": [10, 10]}}
    ])");
    zk::ST().setCommon(true);
    zk::ST().setTable(common::SavedLayouts::storeKey("30"), saved);
    zk::ST().setCommon(false);
    h.enter("diyroom");
    ASSERT_NE(main(), nullptr);
    EXPECT_NE(h.object("S_wallthing"), nullptr);
    EXPECT_NE(h.object("S_bed"), nullptr);
    main()->openDIY();
    h.frames(3);
    main()->closeDIY();
    // A bad stored index is no index: the pool takes none of it.
    EXPECT_TRUE(pool().empty());
    EXPECT_GT(main()->getTblIndex(), 0);
}

}  // namespace
