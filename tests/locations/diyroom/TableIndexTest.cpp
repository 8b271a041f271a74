/*
 * Checks how the room numbers the furniture that can hold characters: a returned index is handed
 * out before the counter is used, an index in use is passed over, and a removed holder's index
 * goes back to the pool once.
 */
#include "DiyroomFixture.h"

namespace {

using diyroomtest::DiyTest;

// Each case sets the pool, the counter and the indices in use, then asks for one index.
TEST_F(DiyTest, HandingOutTableIndices) {
    struct Case {
        const char* what;
        std::vector<int> pool;
        int counter;
        std::vector<int> held;        // indices of live holders in the room
        std::vector<int> registered;  // indices registered without a holder in the list
        int expected;
        std::vector<int> poolAfter;
        // Equal to the index when the counter supplied it: the counter moves past a number only on
        // a later request that finds it in use.
        int counterAfter;
    };
    const Case cases[] = {
        {"duplicates in the pool", {5, 5, 3}, 2, {}, {}, 5, {3}, 2},
        {"a pooled index in use leaves the pool for good", {4}, 7, {4}, {}, 7, {}, 7},
        {"the counter as it stands", {}, 2, {}, {}, 2, {}, 2},
        {"the counter registered moves on", {}, 2, {}, {2}, 3, {}, 3},
        {"the counter in use moves on", {}, 6, {6}, {}, 7, {}, 7},
        {"both counter and next in use", {}, 6, {6, 7}, {}, 8, {}, 8},
    };
    for (const Case& c : cases) {
        // The reset keeps holders of one case from counting as in use in the next.
        h.enter("diyroom", {{"isReset", true}});
        zk::ST().setTable("TBLINDEX_POOL", nlohmann::json(c.pool));
        zk::ST().setNumber("NOW_TBLINDEX", c.counter);
        // The room has its own copy of the pool, so the store and the copy are set alike.
        main()->_tblIndexPool = c.pool;
        for (int i : c.held) piece("S_bed", {600, 120}, {{"tblIndex", i}});
        // Keeps the nodes alive during the call, so that the registered entries stand for living
        // nodes.
        std::vector<std::shared_ptr<engine::Node>> keep;
        for (int i : c.registered) {
            keep.push_back(engine::Node::create());
            main()->_roleStaticNode[i] = keep.back();
        }
        EXPECT_EQ(main()->getTblIndex(), c.expected) << c.what;
        EXPECT_EQ(pool(), c.poolAfter) << c.what;
        EXPECT_EQ(zk::ST().getNumber("NOW_TBLINDEX"), c.counterAfter) << c.what;
        h.leave();
    }
}

TEST_F(DiyTest, NewHoldersTakeFreshIndicesOneAfterAnother) {
    h.enter("diyroom");
    auto* a = piece("S_bed", {600, 120});
    auto* b = piece("S_bed", {900, 120});
    EXPECT_EQ(a->_tblIndex, 2);
    EXPECT_EQ(b->_tblIndex, 3);
    EXPECT_EQ(a->_myInfo->params["tblIndex"], 2);
    // A removed holder gives its number back and no longer counts as in use.
    main()->openDIY();
    // Marked as failed, the bed is removed when decoration mode closes.
    a->_fail = true;
    main()->closeDIY();
    EXPECT_EQ(pool(), std::vector<int>{2});
    EXPECT_EQ(main()->_roleStaticNode.count(2), 0u);
    EXPECT_EQ(main()->getTblIndex(), 2);
    EXPECT_TRUE(pool().empty());
}

TEST_F(DiyTest, RecyclingAndTestingIndices) {
    h.enter("diyroom");
    auto* bed = piece("S_bed", {600, 120}, {{"tblIndex", 9}});
    main()->garbageCollection(bed);
    // The second call must not add the index again.
    main()->garbageCollection(bed);
    EXPECT_EQ(pool(), std::vector<int>{9});
    auto* table = piece("S_table", {900, 120});
    main()->garbageCollection(table);  // no index: nothing
    main()->garbageCollection(nullptr);
    auto* damaged = piece("S_bed", {1200, 120}, {{"tblIndex", -3}});  // a damaged saved index
    main()->garbageCollection(damaged);
    EXPECT_EQ(pool(), std::vector<int>{9});

    // Bed 9 still stands in the room, so its index counts as used although it is in the pool.
    EXPECT_EQ(main()->tblIndexIsUsed(9), std::optional<bool>(true));
    EXPECT_EQ(main()->tblIndexIsUsed(10), std::optional<bool>(false));
    EXPECT_EQ(main()->tblIndexIsUsed(nlohmann::json()), std::nullopt);
    EXPECT_EQ(main()->tblIndexIsUsed("9"), std::nullopt);
}

}  // namespace
