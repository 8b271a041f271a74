/*
 * Drops items on the two bins and checks which are taken, how a taken item disappears and what
 * stays in the saved layout, then covers the tap swing of the hanging plant. Some tests ask the
 * bin directly through staticJudgeNode, others go through letGo as a finger's drop would. A
 * swallowed item is destroyed a short time after the drop, so tests that outlast the fall watch it
 * through weak pointers or look things up anew.
 */
#include "KitchenFixture.h"
#include "locations/korvel_home/app/home/node/S_desk.h"
#include "locations/korvel_home/app/home/node/S_dustbin.h"
#include "locations/korvel_home/app/home/node/S_hangplant.h"

namespace {

using korvel_home::S_dustbin;
using korvel_home::S_hangplant;

class DustbinTest : public kitchentest::KitchenTest {
protected:
    // 1 the kitchen's, 2 the bathroom's.
    S_dustbin* bin(int n = 1) const { return piece<S_dustbin>("S_dustbin", n); }
};

TEST_F(DustbinTest, TheBinSwallowsSmallItemsDroppedIntoItAndRefusesTheRest) {
    S_dustbin* b = bin();
    const engine::Size size = b->getContentSize();
    struct Case {
        const char* what;
        engine::Vec2 ref;
        engine::Size itemSize;
        bool swallowed;
    };
    // The reference point decides at the edges, not the overlap of the boxes. For width the limit
    // lies between the last two factors: 0.6 * 1.6 = 0.96 of the bin fits, 0.6 * 1.7 = 1.02 does
    // not.
    const Case cases[] = {
        {"in the middle", {size.width / 2, 40}, {30, 30}, true},
        {"just left of its left edge, though it overlaps", {-1, 40}, {30, 30}, false},
        {"just right of its right edge", {size.width + 1, 40}, {30, 30}, false},
        {"wider than the bin but 0.6 of it narrower", {size.width / 2, 40}, {size.width * 1.6, 30}, true},
        {"too wide", {size.width / 2, 40}, {size.width * 1.7, 30}, false},
        {"at its bottom line", {size.width / 2, 0}, {30, 30}, false},
        {"at its top", {size.width / 2, size.height}, {30, 30}, false},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*b, c.ref, c.itemSize);
        EXPECT_EQ(b->staticJudgeNode(*item, false), c.swallowed) << c.what;
        EXPECT_EQ(item->getParent() == b, c.swallowed) << c.what;
        EXPECT_EQ(item->_ignoreTouch, c.swallowed) << c.what;
        // Only a refused item is removed by hand; a swallowed one is left to the bin, and the wait
        // lets its fall end before the next case.
        if (!c.swallowed) item->removeFromParent(true);
        h.wait(0.5);
    }
    // Same place and size as the first accepted case, so only the flag can cause the refusal.
    auto* kept = itemAt(*b, {size.width / 2, 40}, {30, 30});
    kept->_ignoreDustbin = true;
    EXPECT_FALSE(b->staticJudgeNode(*kept, false));
    auto* role = roleAt(*b, {size.width / 2, 40});
    EXPECT_FALSE(b->staticJudgeNode(*role, false));
}

TEST_F(DustbinTest, ASwallowedItemJumpsInShrinksAndIsGoneForGood) {
    S_dustbin* b = bin();
    auto* item = itemAt(*b, {b->getContentSize().width / 2, 40}, {30, 30});
    // The raw pointer dangles once the bin has finished, so the end of the item is checked through
    // this one.
    std::weak_ptr<engine::Node> weak = item->weak_from_this();
    common::ZimoTool::instance().saveData(*item);
    // Without a record to begin with, the later check that it is gone would prove nothing.
    ASSERT_TRUE(saved(*item));
    EXPECT_TRUE(b->staticJudgeNode(*item, false));
    EXPECT_TRUE(b->_dropping);
    EXPECT_EQ(plays(S_dustbin::kDropSound), 1);
    EXPECT_FALSE(saved(*item));  // its record goes at once
    EXPECT_EQ(item->getLocalZOrder(), S_dustbin::kFrontDepth);
    // At 60 frames a second 13 frames are about 0.217 s, just past the change of depth, and the 7
    // further ones make about 0.333 s.
    h.frames(13);
    EXPECT_EQ(item->getLocalZOrder(), 1);  // behind the front after 0.2 s
    h.frames(7);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(b->_dropping);
    EXPECT_EQ(particles(*b, S_dustbin::kParticle), 1);
}

TEST_F(DustbinTest, TwoItemsDroppedInQuickSuccessionAreBothSwallowed) {
    S_dustbin* b = bin(2);
    auto* first = itemAt(*b, {b->getContentSize().width / 2, 40}, {30, 30});
    auto* second = itemAt(*b, {b->getContentSize().width / 2, 50}, {30, 30});
    std::weak_ptr<engine::Node> w1 = first->weak_from_this(), w2 = second->weak_from_this();
    letGo(*first);
    // Three frames are far fewer than a fall takes, so the second item arrives while the first is
    // still on its way.
    h.frames(3);
    letGo(*second);
    h.wait(0.5);
    EXPECT_TRUE(w1.expired());
    EXPECT_TRUE(w2.expired());
}

TEST_F(DustbinTest, AThrownAwayItemIsAbsentAfterReEntryEvenWhenTheHomeIsLeftWhileItFalls) {
    auto* table = piece<korvel_home::S_desk>("S_desk");
    auto cups = held(*table, "D_cup");
    // Exactly one cup at the start gives the empty table at the end its meaning.
    ASSERT_EQ(cups.size(), 1u);
    common::DynamicNode* cup = cups[0];
    lift(*cup);
    putAt(*cup, *bin(2), {bin(2)->getContentSize().width / 2, 40});
    letGo(*cup);
    ASSERT_EQ(cup->getParent(), bin(2));
    h.frames(5);  // still falling in
    // The reload cuts the fall short, so the cup stays away only because its record was dropped at
    // the moment of the swallow, not at the end of the motion.
    revisit();
    EXPECT_TRUE(held(*piece<korvel_home::S_desk>("S_desk"), "D_cup").empty());
}

TEST_F(DustbinTest, ABookDroppedOnTheBinIsClosedEvenWhenItIsRefused) {
    S_dustbin* b = bin(2);
    // Twice the bin's width is over the limit (0.6 * 2 = 1.2), so the book is certain to be
    // refused.
    auto* book = itemAt(*b, {b->getContentSize().width / 2, 40}, {b->getContentSize().width * 2, 30});
    book->_categoryName = "d_book";
    letGo(*book);
    EXPECT_EQ(book->_status, S_dustbin::kClosedBook);
    EXPECT_EQ(book->getParent(), h.root());
}

TEST_F(DustbinTest, TheHangingPlantSwingsOnATapAndIgnoresTapsUntilItIsDone) {
    auto* plant = piece<S_hangplant>("S_hangplant");
    EXPECT_TRUE(plant->_ignoreDetect);
    // Anchored at the middle of its top edge, the plant turns about the point it hangs from.
    EXPECT_EQ(plant->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    const double scale = plant->getScaleX();
    EXPECT_TRUE(plant->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(plays(S_hangplant::kTapSound), 1);
    h.wait(0.3);
    EXPECT_NEAR(plant->getRotation(), 2, 0.1);
    // The tap is still reported as handled; only the unchanged sound count shows that it started
    // nothing.
    EXPECT_TRUE(plant->onTouchBegan2(0, 0, {}));  // while it swings: nothing
    EXPECT_EQ(plays(S_hangplant::kTapSound), 1);
    h.wait(0.7);
    EXPECT_FALSE(plant->_isTouch);
    // Rotation and scale must return exactly, or repeated taps would add up to a lasting tilt or
    // stretch.
    EXPECT_DOUBLE_EQ(plant->getRotation(), 0);
    EXPECT_DOUBLE_EQ(plant->getScaleX(), scale);
    plant->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_hangplant::kTapSound), 2);
}

}  // namespace
