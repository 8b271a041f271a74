/*
 * Drives the Easter rabbit, its egg and the egg tree through a running park and checks what they
 * leave in the scene. The Easter fixture calls easter() before a test enters the park, so the
 * rabbit is there once enter() returns. A test then touches pieces or drops things on them, moves
 * time on with h.wait() and reads their fields, which must come after the timed action in
 * question. After comeBack() the rabbit is looked up again, since the old pointer belongs to the
 * earlier visit. The last test uses the plain park fixture and expects the pieces to be absent but
 * their records kept.
 */
#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_tree.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkEasterTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        // Easter has to be switched on before enter(), because the tests look for the rabbit right
        // after entering.
        easter();
    }
    S_easter_rabbit* rabbit() const { return h.as<S_easter_rabbit>("S_easter_rabbit"); }
    // Walks the children in order and returns the first DynamicNode that reports isItem(), or null
    // when there is none. The result does not own the node, so it goes stale once the rabbit lets
    // go of that child.
    static common::DynamicNode* inPaws(const S_easter_rabbit& r) {
        for (const auto& c : r.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) return d;
        return nullptr;
    }
    // Builds the tree from a record under the root, where the rabbit is found already standing in
    // the park. The cast gives null if loading yields nothing or another type, so the caller
    // checks the result first.
    std::shared_ptr<S_easter_tree> tree() {
        auto rec = common::Record::make("S_easter_tree", {{"position", {700, 150}}});
        return std::dynamic_pointer_cast<S_easter_tree>(common::ZimoTool::instance().loadUI(rec, h.root()));
    }
};

TEST_F(ParkEasterTest, TheRabbitIsBuiltWithTheEggInItsRaisedPaws) {
    enter();
    S_easter_rabbit* r = rabbit();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getContentSize(), (engine::Size{172, 278}));
    EXPECT_TRUE(r->_hasGift);
    ASSERT_NE(r->_nowEgg.lock(), nullptr);
    EXPECT_EQ(r->_nowEgg.lock()->getPosition(), S_easter_rabbit::kPaws);
    EXPECT_EQ(r->_nowEgg.lock()->_eggType, 4);
    // 0.35 s is enough for the hands to reach their raised angles, 8 degrees to either side.
    h.wait(0.35);
    EXPECT_DOUBLE_EQ(r->_leftHand->getRotation(), -8);
    EXPECT_DOUBLE_EQ(r->_rightHand->getRotation(), 8);
    ASSERT_NE(r->_shadow, nullptr);
    EXPECT_EQ(r->_shadow->getLocalZOrder(), r->getLocalZOrder() - 100);
}

TEST_F(ParkEasterTest, ATapTradesTheEggForAGiftBoxThatStaysOverVisits) {
    enter();
    S_easter_rabbit* r = rabbit();
    // A weak pointer watches the egg without keeping it alive. A shared one would stop expired()
    // from ever turning true below.
    std::weak_ptr<D_easterEgg> egg = r->_nowEgg;
    EXPECT_TRUE(r->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(plays("sfx26101027"), 1);
    EXPECT_TRUE(r->_isTouch);
    // The egg from the paws hops at once (time 0), then 0.1 s later turns into the box.
    h.wait(0.15);
    EXPECT_TRUE(egg.expired());
    common::DynamicNode* box = inPaws(*r);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_categoryName, "d_easter_rabbit_box");
    EXPECT_TRUE(box->isVisible());
    // The flag stays true through the trade: the box counts as the gift just as the egg did.
    EXPECT_TRUE(r->_hasGift);
    EXPECT_EQ(plays("sfx26106031"), 1);
    // The wobble ends at 1.57 s back at its start angle; a second tap only wobbles.
    h.wait(1.5);
    EXPECT_FALSE(r->_isTouch);
    EXPECT_NEAR(r->getRotation(), 0, 1e-6);
    // The count of the box sound stays at 1 after this tap, which shows that the box is not traded
    // again.
    r->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays("sfx26106031"), 1);
    // The next visit finds the gift box in the paws and no egg.
    h.wait(2);
    comeBack();
    r = rabbit();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->_nowEgg.expired());
    EXPECT_TRUE(r->_hasGift);
    common::DynamicNode* kept = inPaws(*r);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->_categoryName, "d_easter_rabbit_box");
    // inPaws() stops at the first item and would miss a second one. Counting them all shows that
    // the saved box did not come back beside another item.
    int items = 0;
    for (const auto& c : r->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) ++items;
    EXPECT_EQ(items, 1);
}

TEST_F(ParkEasterTest, AnEggFromElsewhereHopsForThreeTenths) {
    enter();
    S_easter_rabbit* r = rabbit();
    auto rec = common::Record::make("D_easterEgg", {{"position", {1900, 80}}, {"eggType", 2}});
    auto egg = std::dynamic_pointer_cast<D_easterEgg>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_FALSE(egg->_onRabbit);
    std::weak_ptr<D_easterEgg> weak = egg;
    egg->s_easter_rabbit(*r);
    // The test gives up its own reference, otherwise the weak pointer could not expire when the
    // trade is over.
    egg.reset();
    // The two waits bracket the end of the hop: the egg still exists at 0.25 s and is gone at 0.45
    // s.
    h.wait(0.25);
    ASSERT_FALSE(weak.expired());
    h.wait(0.2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ParkEasterTest, ThingsDroppedOnTheRabbitFallInFrontOrAreRefusedOnItsRight) {
    enter();
    S_easter_rabbit* r = rabbit();
    common::DynamicNode* left = dropAt(*r, {100, 120}, {30, 30});
    EXPECT_TRUE(r->staticJudgeNode(*left));
    h.wait(1);
    EXPECT_EQ(left->getParent(), h.root());
    // At 171 the drop is almost at the edge of the 172 wide rabbit. The false result means the
    // rabbit did not take charge of it, unlike the drop at 100, which ends up under the root.
    common::DynamicNode* right = dropAt(*r, {171, 120}, {30, 30});
    EXPECT_FALSE(r->staticJudgeNode(*right));
    // Taking the box lowers the paws.
    r->nodeTouchBegan(*left);
    h.wait(0.35);
    EXPECT_FALSE(r->_hasGift);
    EXPECT_DOUBLE_EQ(r->_leftHand->getRotation(), 0);
}

TEST_F(ParkEasterTest, AnEggDroppedOnTheRabbitWithEmptyPawsIsTradedAndASecondFallsInFront) {
    enter();
    S_easter_rabbit* r = rabbit();
    // Paws full (its own egg): a dropped egg falls in front and stays an egg.
    auto* first = dynamic_cast<D_easterEgg*>(dropAt(*r, {100, 120}, {30, 30}, "D_easterEgg", {{"eggType", 2}}));
    ASSERT_NE(first, nullptr);
    // True means the drop was dealt with, not that it was traded: the egg is still alive and lies
    // under the root a second later.
    EXPECT_TRUE(r->staticJudgeNode(*first));
    h.wait(1);
    EXPECT_EQ(first->getParent(), h.root());
    // Empty paws: the child takes the rabbit's egg away, then drops the first egg on it.
    std::shared_ptr<D_easterEgg> own = r->_nowEgg.lock();
    // The egg is taken away in three steps: the rabbit is told of the touch, the node leaves its
    // parent and the weak pointer is cleared. The last step is needed because own still holds the
    // egg, so _nowEgg would go on pointing at it.
    r->nodeTouchBegan(*own);
    own->removeFromParent(true);
    r->_nowEgg.reset();
    std::weak_ptr<engine::Node> traded = first->weak_from_this();
    EXPECT_TRUE(r->staticJudgeNode(*first));
    auto* second = dynamic_cast<D_easterEgg*>(dropAt(*r, {100, 120}, {30, 30}, "D_easterEgg", {{"eggType", 3}}));
    // No time passes between the two drops, so the paws must count as taken as soon as the first
    // egg is accepted, before its box appears.
    EXPECT_TRUE(r->staticJudgeNode(*second));
    h.wait(0.5);
    EXPECT_TRUE(traded.expired());
    common::DynamicNode* box = inPaws(*r);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_categoryName, "d_easter_rabbit_box");
    EXPECT_EQ(second->getParent(), h.root());
}

TEST_F(ParkEasterTest, TheEggTreeWobblesWithItsEggsOutOfStep) {
    enter();
    auto t = tree();
    ASSERT_NE(t, nullptr);
    // The loops over the eggs would pass on an empty list, so the size is settled first.
    ASSERT_EQ(t->_eggList.size(), 7u);
    EXPECT_TRUE(t->_ignoreDetect);
    EXPECT_TRUE(t->onTouchBegan2(0, 0, {}));
    // This tap comes while the tree is still wobbling. The sound count of 1 shows it starts
    // nothing new.
    t->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays("sfx26101027"), 1);
    h.wait(0.3);
    EXPECT_NE(t->getRotation(), 0);
    for (const auto& egg : t->_eggList) EXPECT_NE(egg->getRotation(), 0);
    // 0.3 + 1.4 = 1.7 s after the tap, when the tree itself is at rest. The eggs get a further
    // second because they swing at their own pace.
    h.wait(1.4);
    EXPECT_FALSE(t->_isTouch);
    EXPECT_NEAR(t->getRotation(), 0, 1e-6);
    // The eggs' eight turns, however slow, end back at rest.
    h.wait(1);
    for (const auto& egg : t->_eggList) EXPECT_NEAR(egg->getRotation(), 0, 1e-6);
}

TEST_F(ParkTest, OutsideEasterNeitherPieceIsThereAndTheirRecordsStay) {
    enter();
    EXPECT_EQ(h.object("S_easter_rabbit"), nullptr);
    EXPECT_EQ(h.object("D_easterEgg"), nullptr);
    auto rec = common::Record::make("S_easter_tree", {{"position", {700, 150}}});
    auto t = common::ZimoTool::instance().loadUI(rec, h.root());
    // Loading still returns an object, but it has not been attached to the root.
    EXPECT_EQ(t->getParent(), nullptr);
    h.leave();
    // The layouts held in memory are dropped so that the second enter() cannot simply reuse them.
    // The rabbit's record, with its egg as the one child, must be in the layout even though
    // neither piece was built.
    common::SavedLayouts::instance().clearMemory();
    enter();
    const nlohmann::json rabbit = h.layout()[2];
    EXPECT_EQ(rabbit["node"], "S_easter_rabbit");
    ASSERT_EQ(rabbit["child"].size(), 1u);
    EXPECT_EQ(rabbit["child"][0]["node"], "D_easterEgg");
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
