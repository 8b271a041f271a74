/*
 * Checks the restaurant's recipe board: the recipe number that moves on with each visit, the
 * choice and scale of the food pictures, and the lock against repeated taps. The number lives in
 * the store under kRecipesKey, and the board built on entry carries it as its tag. Some tests call
 * the board's static helpers alone, others enter the restaurant. Size rows and the resource root
 * are shared state, so the tests that change them put them back.
 */
#include <filesystem>
#include <fstream>

#include "../ShopFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PictureSizeTable.h"
#include "engine/resources/TextureCache.h"
#include "locations/korvel_mall/app/restaurant/node/S_blackboard.h"

namespace {

using korvel_mall::restaurant::S_blackboard;

class RecipeBoardTest : public shoptest::ShopTest {
protected:
    S_blackboard* board() const { return h.as<S_blackboard>("S_blackboard"); }
    static std::optional<double> stored() { return number("korvel_mall", false, S_blackboard::kRecipesKey); }
};

TEST_F(RecipeBoardTest, EveryVisitAdvancesTheRecipeFromTheSeed) {
    // The first visit gives 1. An absent value would give 2, as the next test shows, so a seed of
    // 0 must be stored before the board is built.
    for (int expected : {1, 2, 3, 1, 2}) {
        h.enter("restaurant");
        ASSERT_NE(board(), nullptr);
        EXPECT_EQ(board()->_tag, expected);
        EXPECT_EQ(stored(), expected);
        h.leave();
    }
}

TEST_F(RecipeBoardTest, TheNextNumberFromAnyStoredValue) {
    // The results equal the rounded-down value's remainder by 3, plus 1: 3 gives 0 + 1 = 1, 7.5
    // counts as 7 and gives 1 + 1 = 2, and -1 wraps round to 2 + 1 = 3.
    struct Case {
        std::optional<double> stored;
        int next;
    };
    // Absent counts as 1; damaged values still pick a row of the table.
    for (const Case c : {Case{0, 1}, Case{std::nullopt, 2}, Case{1, 2}, Case{2, 3}, Case{3, 1}, Case{-1, 3},
                         Case{7.5, 2}, Case{1e18, 2}}) {
        // The -99 is just a label for the row without a stored value.
        SCOPED_TRACE(c.stored.value_or(-99));
        // Each call stores its result, so the key is cleared or the absent case would read the
        // previous row's number.
        zk::ST().remove(S_blackboard::kRecipesKey);
        if (c.stored) zk::ST().setNumber(S_blackboard::kRecipesKey, *c.stored);
        EXPECT_EQ(S_blackboard::updateRecipesId(), c.next);
        EXPECT_EQ(zk::ST().getNumber(S_blackboard::kRecipesKey), c.next);
    }
}

TEST_F(RecipeBoardTest, IngredientPicturesAreScaledByTheirWidth) {
    for (auto [w, scale] : {std::pair{30.0, 0.8}, std::pair{75.0, 0.5}, std::pair{120.0, 0.5}, std::pair{0.0, 1.0}})
        EXPECT_DOUBLE_EQ(S_blackboard::foodScale(w), scale) << w;
    // On the board: the egg picture 30 wide, the meat 75 wide.
    engine::PictureSizeTable::instance().addRows(
        "test/board", R"({"rows": [{"path": "common/food/3/9.png", "size": [30, 30]},
                                   {"path": "common/food/3/4.png", "size": [75, 40]}]})");
    // Cached textures and frames could keep an earlier size, so they go before the board is built
    // with the new rows.
    engine::TextureCache::instance().removeAll();
    common::Tool::removeAllFrames();
    h.enter("restaurant");
    // Counting the hits keeps the test from passing when no sprite has either width.
    int checked = 0;
    for (const auto& c : board()->_emptyNode->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(c.get());
        if (!s) continue;
        // The content size is the size before scaling, so it still tells the pictures apart once
        // they are shrunk.
        if (s->getContentSize().width == 30) {
            EXPECT_DOUBLE_EQ(s->getScaleX(), 0.8);
            ++checked;
        }
        if (s->getContentSize().width == 75) {
            EXPECT_DOUBLE_EQ(s->getScaleX(), 0.5);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4);  // each as an ingredient and as a mix
    engine::PictureSizeTable::instance().removeRows("test/board");
}

TEST_F(RecipeBoardTest, TheMixPictureFallsBackFromPileToSecondToPlain) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "korvel_board_res";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "common/food/3");
    std::filesystem::create_directories(root / "common/food/2");
    // Only the files' names matter here, hence the dummy content.
    for (const char* f : {"common/food/3/9_pile.png", "common/food/3/9_2.png", "common/food/3/4_2.png",
                          "common/food/2/16_2.png"})
        std::ofstream(root / f) << "x";
    engine::FileUtils::instance().setResourceRoot(root.string());
    struct Case {
        int entry;
        const char* picture;
    };
    // Entry 309 means folder 3, picture 9, where the pile wins over the _2 file. Entry 216 gets
    // the plain picture even though 16_2.png exists.
    for (const Case c : {Case{309, "common/food/3/9_pile.png"}, Case{304, "common/food/3/4_2.png"},
                         Case{216, "common/food/2/16.png"}, Case{212, "common/food/2/12.png"}})
        EXPECT_EQ(S_blackboard::mixPicture(c.entry), c.picture) << c.entry;
    // The shared FileUtils lets go of the temporary root before that folder is deleted.
    engine::FileUtils::resetForTests();
    std::filesystem::remove_all(root);
}

TEST_F(RecipeBoardTest, TapsDuringTheHopAreIgnored) {
    h.enter("restaurant");
    S_blackboard* b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->_ignoreDetect);
    // No time passes between the two taps, so the second falls within the first one's hop and
    // plays nothing.
    b->onTouchBegan2(0, 0, {});
    b->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_blackboard::kTapSound), 1);
    EXPECT_TRUE(b->_isTouch);
    h.wait(0.5);
    EXPECT_FALSE(b->_isTouch);
    b->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_blackboard::kTapSound), 2);
}

}  // namespace
