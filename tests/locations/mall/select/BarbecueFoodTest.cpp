#include "BarbecueFixture.h"

namespace {

using namespace bbqtest;
using korvel_mall::ItemFood;

class BarbecueFoodTest : public BarbecueFixture {
protected:
    void SetUp() override {
        BarbecueFixture::SetUp();
        p = openPopup();
        ASSERT_NE(p, nullptr);
    }
    ItemFood* cell(int id) { return dynamic_cast<ItemFood*>(p->_foodBar->_items[static_cast<std::size_t>(id - 1)].get()); }
    // Pulls food id out of its cell sideways and carries it to the screen point.
    void carry(int id, engine::Vec2 to) {
        ItemFood* item = cell(id);
        p->_foodBar->stopAutoScroll();
        p->_foodBar->scrollTo(0);
        const engine::Vec2 from = h.centreOf(*item->_content);
        h.down(from);
        for (int i = 1; i <= 6; ++i) h.move(from + (to - from) * (i / 6.0));
    }
    engine::Vec2 stickPoint(int n) { return h.centreOf(*p->_stickList[static_cast<std::size_t>(n - 1)]); }
    PopupBarbecue* p = nullptr;
};

TEST_F(BarbecueFoodTest, HoverOverASkewerTakesTheFoodAfterASecondAndMovingOffCancelsIt) {
    carry(1, stickPoint(1));
    ItemFood* item = cell(1);
    ASSERT_NE(item->_move, nullptr);
    EXPECT_EQ(plays(ItemFood::kPickSound), 1);
    // Moved off just before the second is up: nothing is taken.
    h.wait(0.9);
    // (A skewer's box is tested five times its size: far taller than the pan.)
    h.move(stickPoint(1) + engine::Vec2{-200, 0});
    h.wait(0.5);
    EXPECT_TRUE(p->_stickList[0]->foods().empty());
    EXPECT_FALSE(item->_hasDelayAction);
    // Held over it again for a second: it goes on without a release.
    h.move(stickPoint(1));
    h.wait(1.15);
    ASSERT_EQ(p->_stickList[0]->foods().size(), 1u);
    EXPECT_EQ(item->_move, nullptr);
    EXPECT_FALSE(item->_isMoveUi);
    EXPECT_TRUE(item->_content->isVisible());
    h.up(stickPoint(1));
    h.wait(0.8);
    EXPECT_EQ(p->_currentFoodNum, 1);
}

TEST_F(BarbecueFoodTest, ReleaseGoesToTheFirstSkewerMetAndAFullSkewerLetsTheFoodFall) {
    // Between the first two skewers, touching both: the first takes it.
    carry(2, (stickPoint(1) + stickPoint(2)) * 0.5);
    h.up((stickPoint(1) + stickPoint(2)) * 0.5);
    h.wait(0.8);
    EXPECT_EQ(p->_stickList[0]->foods().size(), 1u);
    EXPECT_TRUE(p->_stickList[1]->foods().empty());
    putFood(1, 1);
    putFood(1, 1);
    // The fourth food on a full skewer falls away without a sound of refusal.
    carry(3, stickPoint(1));
    // Held here: the food that falls away is removed before the checks below.
    const std::shared_ptr<Barbecue> fourth = std::dynamic_pointer_cast<Barbecue>(cell(3)->_move);
    ASSERT_NE(fourth, nullptr);
    h.up(stickPoint(1));
    h.wait(0.8);
    EXPECT_EQ(p->_stickList[0]->foods().size(), 3u);
    EXPECT_FALSE(fourth->_addSuccess);
    EXPECT_EQ(plays(common::BaseItem::kRefusalSound), 0);
    EXPECT_EQ(p->_currentFoodNum, 3);
}

TEST_F(BarbecueFoodTest, FoodsStackUpTheSkewerEachBelowTheLastAndSettleAfterTheirSlide) {
    const auto& stick = *p->_stickList[1];
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Barbecue* food = putFood(6, 2, 0.5);
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->getParent(), &stick);
        EXPECT_EQ(food->getLocalZOrder(), 10 - k);
        EXPECT_DOUBLE_EQ(food->_endPos.x, stick.getContentSize().width / 2);
        EXPECT_DOUBLE_EQ(food->_endPos.y, 70 + 56 * k);
        // Still sliding after 0.5 s: no judge points, not counted.
        EXPECT_FALSE(food->_judgePos.has_value());
        EXPECT_EQ(p->_currentFoodNum, k);
        h.wait(0.25);
        ASSERT_TRUE(food->_judgePos.has_value());
        EXPECT_EQ(food->_judgePos->size(), 9u);
        EXPECT_EQ(p->_currentFoodNum, k + 1);
    }
}

TEST_F(BarbecueFoodTest, FoodsBrownThroughTheirFramesInStepsOfOneAndSeventeenOverNSeconds) {
    struct Case {
        int id;
        int steps;
        double stepSeconds;
    };
    for (const Case& c : {Case{2, 1, 9.5}, Case{4, 3, 5.25}, Case{1, 2, 1 + 17.0 / 3}}) {
        SCOPED_TRACE(c.id);
        EXPECT_DOUBLE_EQ(Barbecue::brownStepSeconds(Barbecue::frameCount(c.id)), c.stepSeconds);
        Barbecue* food = putFood(c.id, 1 + c.id % 3, 0.7);
        ASSERT_NE(food, nullptr);
        for (int step = 1; step <= c.steps; ++step) {
            // The frame becomes the food's own near the end of each step.
            h.wait(c.stepSeconds - 0.2);
            EXPECT_EQ(food->_currentIndex, step + 1);
            EXPECT_NE(food->getPictureName().find("_" + std::to_string(step + 1) + ".png"), std::string::npos);
            h.wait(0.2);
        }
        EXPECT_EQ(food->getPictureName(), std::string(Barbecue::kFoodPrefix) + std::to_string(c.id) + "_" +
                                              std::to_string(Barbecue::frameCount(c.id)) + ".png");
        h.wait(0.1);
        EXPECT_TRUE(food->_finish);
    }
}

TEST_F(BarbecueFoodTest, TheOilBubblesFasterEachLoopDownToFourHundredthsOfASecond) {
    Barbecue* food = putFood(7, 3, 0.75);
    ASSERT_NE(food, nullptr);
    EXPECT_DOUBLE_EQ(food->_oilSpeed, 0.09);
    ASSERT_NE(food->_oilTop, nullptr);
    EXPECT_EQ(food->_oilTop->getPictureName(), "select/4/static/machine/popup/oilbubble/circle/top/1.png");
    // One loop: four frames of 0.09 s.
    h.wait(4 * 0.09 + 0.01);
    EXPECT_NEAR(food->_oilSpeed, 0.0875, 1e-9);
    h.wait(20);
    EXPECT_NEAR(food->_oilSpeed, 0.04, 1e-9);
    EXPECT_EQ(food->_oilTop->getOpacity(), 255);
}

TEST_F(BarbecueFoodTest, SauceLayersThickenFourTimesAndOnlyAThinLayerShowsASmear) {
    Barbecue* food = putFood(1, 1);
    ASSERT_NE(food, nullptr);
    const auto smears = [food] {
        int n = 0;
        for (const auto& c : food->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getLocalZOrder() == Barbecue::kJamZ &&
                                                                  s != food->_jamList[0].node.get() &&
                                                                  s != food->_jamList[1].node.get())
                ++n;
        return n;
    };
    food->addJam(1);
    food->addTemporaryJam(1, {13, 12});
    EXPECT_EQ(smears(), 1);
    h.wait(1.0);
    EXPECT_EQ(smears(), 0);
    food->addJam(1);
    food->addTemporaryJam(1, {13, 12});
    EXPECT_EQ(smears(), 0);
    for (int i = 0; i < 3; ++i) food->addJam(1);
    h.wait(1.1);
    EXPECT_EQ(food->_jamList[0]._opacity, 128);
    EXPECT_EQ(food->_jamList[0].node->getOpacity(), 128);
    EXPECT_EQ(food->_jamList[1]._opacity, 0);
}

}  // namespace
