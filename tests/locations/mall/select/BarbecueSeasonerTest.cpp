/*
 * Checks what the seasoning bottles of the barbecue popup do to skewered foods and to the oil.
 * SetUp opens the popup, so p is set before a test body runs. Some tests hold a bottle by touch
 * through take and follow its drops and sounds over time. Others skip the drop's fall and call
 * foodTest at a chosen screen point, then read the food's _seasonList for splats and _jamList for
 * sauce coats.
 */
#include "BarbecueFixture.h"
#include "locations/korvel_mall/app/select/machine/SeasonSplat.h"

namespace {

using namespace bbqtest;
using korvel_mall::ItemSeasoner;
using korvel_mall::SeasonSplat;

class BarbecueSeasonerTest : public BarbecueFixture {
protected:
    void SetUp() override {
        BarbecueFixture::SetUp();
        p = openPopup();
        ASSERT_NE(p, nullptr);
    }
    // Ids count from 1 and _items from 0, so bottle 3 is _items[2].
    ItemSeasoner* bottle(int id) {
        return dynamic_cast<ItemSeasoner*>(p->_seasonBar->_items[static_cast<std::size_t>(id - 1)].get());
    }
    // Takes bottle id out of its cell and holds it at the screen point.
    ItemSeasoner* take(int id, engine::Vec2 to) {
        ItemSeasoner* item = bottle(id);
        const engine::Vec2 from = h.centreOf(*item->_content);
        h.down(from);
        // A short sideways pull comes before the move to the target. The finger is still down on
        // return, so the caller ends the hold with h.up.
        h.move(from + engine::Vec2{20, 0});
        h.move(to);
        return item;
    }
    int drops() const {
        int n = 0;
        for (const auto& c : p->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getPictureName() == ItemSeasoner::kDropPicture) ++n;
        return n;
    }
    // A fading splat stays in the list for a while, so the list's size alone does not show that it
    // is going.
    static int leaving(const std::vector<std::weak_ptr<engine::Sprite>>& list) {
        int n = 0;
        for (const auto& w : list)
            if (auto s = std::dynamic_pointer_cast<SeasonSplat>(w.lock()); s && s->_willRemove) ++n;
        return n;
    }
    PopupBarbecue* p = nullptr;
};

TEST_F(BarbecueSeasonerTest, ASqueezedBottleLetsOneDropGoEachCycleWithAPourSoundAtMostEveryHalfSecond) {
    ItemSeasoner* sauce = take(1, {640, 650});
    ASSERT_NE(sauce->_move, nullptr);
    ASSERT_NE(sauce->_poly, nullptr);
    EXPECT_EQ(sauce->_move->getOpacity(), 0);
    EXPECT_DOUBLE_EQ(sauce->_move->getRotation(), ItemSeasoner::kTilt);
    const double start = zk::sound().time();
    // Four cycles of 0.56 s take 2.24 s; the extra 0.02 s lets the fourth launch count without
    // reaching a fifth.
    h.wait(0.56 * 4 + 0.02);
    int launched = 0;
    for (const char* id : {"sfx26103040", "sfx26103051"}) launched += plays(id);
    EXPECT_EQ(launched, 4);
    // Pours use two sound ids, so their times are merged and sorted before the gaps are measured.
    // At 0.5 s apart, 2.26 s has room for five at most: 0, 0.5, 1, 1.5 and 2.
    const std::vector<double> pours = [] {
        std::vector<double> all = playTimes("sfx26109019");
        for (double t : playTimes("sfx26109020")) all.push_back(t);
        std::sort(all.begin(), all.end());
        return all;
    }();
    ASSERT_GE(pours.size(), 4u);
    EXPECT_LE(pours.size(), 5u);
    for (std::size_t i = 1; i < pours.size(); ++i) EXPECT_GE(pours[i] - pours[i - 1], 0.5 - 1e-6);
    EXPECT_GE(pours[0], start);
    // The sides of the bottle move in while it is pressed.
    EXPECT_GT(sauce->_poly->offset(7).x, 0);
    EXPECT_LT(sauce->_poly->offset(9).x, 0);
    // Let go: it flies back and the cell shows it again.
    h.up({640, 650});
    EXPECT_FALSE(sauce->_content->isVisible());
    h.wait(0.3);
    EXPECT_TRUE(sauce->_content->isVisible());
    EXPECT_EQ(sauce->_move, nullptr);
}

TEST_F(BarbecueSeasonerTest, SauceCoatsAFoodFourTimesAndSauceThreeCoatsItsOwnLayer) {
    Barbecue* food = putFood(1, 2);
    ASSERT_NE(food, nullptr);
    const engine::Vec2 judge = food->convertToWorldSpace({28, 23});
    for (int drop = 1; drop <= 5; ++drop) {
        SCOPED_TRACE(drop);
        bottle(1)->foodTest(judge);
        h.wait(1.1);
        // The opacity goes 32, 64, 96, 128 and stays at 128 for the fifth drop, which still plays
        // the coat sound.
        EXPECT_EQ(food->_jamList[0]._opacity, std::min(drop, 4) * 32);
        EXPECT_TRUE(food->_seasonList[1].empty());
    }
    EXPECT_EQ(plays(ItemSeasoner::kCoatSound), 5);
    bottle(3)->foodTest(judge);
    h.wait(1.1);
    EXPECT_EQ(food->_jamList[1]._opacity, 32);
    EXPECT_EQ(food->_jamList[0]._opacity, 128);
    // Away from every judge point: nothing lands.
    bottle(3)->foodTest(food->convertToWorldSpace({57, 49}));
    EXPECT_TRUE(food->_seasonList[3].empty());
}

TEST_F(BarbecueSeasonerTest, ChilliFlakesPileUpToTwentyTwoFifthsOfTheJudgePoints) {
    Barbecue* food = putFood(6, 1);
    ASSERT_NE(food, nullptr);
    const engine::Vec2 judge = food->convertToWorldSpace({32, 32});
    // 22 x 9 / 5 = 39.6: the 40th flake makes the oldest fade.
    for (int i = 0; i < 39; ++i) bottle(2)->foodTest(judge);
    EXPECT_EQ(food->_seasonList[2].size(), 39u);
    EXPECT_EQ(leaving(food->_seasonList[2]), 0);
    bottle(2)->foodTest(judge);
    EXPECT_EQ(leaving(food->_seasonList[2]), 1);
    h.wait(1.1);
    // The fortieth flake went in and the faded one has now left: 40 - 1 = 39.
    EXPECT_EQ(food->_seasonList[2].size(), 39u);
    EXPECT_EQ(food->_jamList[0]._opacity, 0);
}

TEST_F(BarbecueSeasonerTest, ADropOnTheOilVanishesAtFourTenthsAndNothingLandsOnASlidingFood) {
    // Over the oil, away from the skewers' foods.
    const engine::Rect oil = p->_oil->getWorldBoundingBox();
    ItemSeasoner* sauce = take(1, {oil.midX() + 200, oil.midY() + 120});
    h.frames(1);
    int seen = drops();
    // Stepping single frames pins the launch to about one frame, which the 0.04 s tolerance below
    // allows for.
    for (int i = 0; i < 10 && seen == 0; ++i) {
        h.frames(1);
        seen = drops();
    }
    ASSERT_EQ(seen, 1);
    const double launch = zk::sound().time();
    EXPECT_EQ(plays(ItemSeasoner::kCoatSound), 0);
    h.wait(0.36);
    EXPECT_EQ(plays(ItemSeasoner::kCoatSound), 0);
    h.wait(0.08);
    ASSERT_EQ(plays(ItemSeasoner::kCoatSound), 1);
    EXPECT_NEAR(playTimes(ItemSeasoner::kCoatSound)[0] - launch, 0.4, 0.04);
    h.up({oil.midX() + 200, oil.midY() + 120});
    EXPECT_NE(sauce, nullptr);
    // A food still sliding onto its skewer takes no splat.
    Barbecue* sliding = putFood(1, 3, 0.3);
    ASSERT_NE(sliding, nullptr);
    // After 0.3 s the slide is not over, so the food has no judge points for the drop to meet.
    bottle(1)->foodTest(h.centreOf(*sliding));
    EXPECT_TRUE(sliding->_seasonList[1].empty());
    EXPECT_EQ(sliding->_jamList[0]._opacity, 0);
}

}  // namespace
