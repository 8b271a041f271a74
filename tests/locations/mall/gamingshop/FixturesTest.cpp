/*
 * Tests three fixtures of the shop, the bench, the bin and the register, by dropping things on
 * them. The bench gives a thing a free seat or sends it to the floor, and finds out on the next
 * visit from its children which seats are taken. The bin removes a thing together with its saved
 * data, and the register passes it on to the counter it stands on. The register cases also follow
 * its hop, the amount shown and the receipt. Cases that touch the screen scroll the piece into
 * view with show first.
 */
#include "ArcadeFixture.h"
#include "support/RoleBarLook.h"
#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"
#include "locations/korvel_mall/app/gamingshop/node/S_register.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_chair;
using korvel_mall::gamingshop::S_dustbin;
using korvel_mall::gamingshop::S_register;

class FixturesTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
    }
    void show(const engine::Node& n) {
        h.root()->scrollBy(640 - h.centreOf(n).x);
        h.frames(1);
    }
};

TEST_F(FixturesTest, TheBenchSeatsCharactersAndItemsOnePerSeat) {
    auto* bench = h.as<S_chair>("S_chair");
    ASSERT_NE(bench, nullptr);
    ASSERT_EQ(bench->seatCount(), 2);
    struct Drop {
        const char* what;
        bool role;
        double x;
        std::optional<double> seatX;  // none: to the floor
    };
    // The seats are centred at 62.5 and 187.5. The drops build on each other, so their order
    // matters: the second falls because the first character still sits on seat 1.
    const Drop drops[] = {
        {"a character at 100 sits at 62.5", true, 100, 62.5},
        {"a character at 90 finds seat 1 taken", true, 90, std::nullopt},
        {"a character at 160 sits at 187.5", true, 160, 187.5},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        common::DynamicNode* n = d.role ? static_cast<common::DynamicNode*>(roleAt(*bench, {d.x, 60}))
                                        : itemAt(*bench, {d.x, 60});
        ASSERT_TRUE(bench->staticJudgeNode(*n));
        h.wait(1);
        if (d.seatX) {
            ASSERT_EQ(n->getParent(), bench);
            EXPECT_NEAR(bench->referencePoint(*n).x, *d.seatX, 1e-6);
            EXPECT_EQ(n->_status, 2);
        } else {
            EXPECT_NE(n->getParent(), bench);
            // On the floor means that the thing's bottom is no more than 10 above the bench's own.
            EXPECT_LT(n->getBottomY(), bench->getBottomY() + 10);
        }
    }
}

TEST_F(FixturesTest, ACharacterSatOnTheBenchFromTheRoleBarStillSitsThereOnTheNextVisit) {
    auto* bench = h.as<S_chair>("S_chair");
    ASSERT_NE(bench, nullptr);
    show(*bench);
    common::RoleBar* bar = h.layer()->roleBar();
    ASSERT_TRUE(bar && !bar->_items.empty());
    common::RoleNode* role = bar->_items.front().get();
    // Name and type are copied, since the next visit builds the character anew and these are what
    // it is looked up by.
    const std::string name = role->_name, type = role->_typeName;
    // A finger pulls the character straight up out of the bar, carries it over the first
    // seat and lets it go there.
    const engine::Vec2 from = h.centreOf(*role);
    const engine::Vec2 up = from + engine::Vec2{0, 150};
    const engine::Vec2 to = bench->convertToWorldSpace({62.5, 90});
    h.down(from);
    // The finger rises in six steps of 25 and then crosses over in twelve, so the touch arrives as
    // a drag and not as one jump.
    for (int i = 1; i <= 6; ++i) h.move(from + (up - from) * (i / 6.0));
    for (int i = 1; i <= 12; ++i) h.move(up + (to - up) * (i / 12.0));
    h.up(to);
    h.wait(1);
    ASSERT_EQ(role->getParent(), bench);
    ASSERT_EQ(role->_status, 2);
    h.leave();
    h.enter("gamingshop");
    common::RoleNode* again = test::roleNamed(h, type, name);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getParent(), h.as<S_chair>("S_chair"));
    EXPECT_EQ(again->_status, 2) << "it sits, as it did";
    // Picked up, it stands, and stands on the visit after.
    h.as<S_chair>("S_chair")->roleTouchBegan(*again);
    // Picking up changes the status of the node; saving writes it into the record, from which the
    // next visit builds the character.
    common::ZimoTool::instance().saveData(*again);
    EXPECT_EQ(again->_myInfo->params.value("status", 1), 1);
}

TEST_F(FixturesTest, AnItemTakesItsSeatClampedIntoTheBandAndAfterwardsThatSeatIsTaken) {
    auto* bench = h.as<S_chair>("S_chair", 2);
    ASSERT_NE(bench, nullptr);
    common::DynamicNode* item = itemAt(*bench, {130, 100});
    ASSERT_TRUE(bench->staticJudgeNode(*item));
    h.wait(1);
    ASSERT_EQ(item->getParent(), bench);
    const engine::Vec2 p = bench->referencePoint(*item);
    // Unlike a character, which is moved to the centre of its seat, an item is only held within x
    // 50 to 200, at height 70.
    EXPECT_GE(p.x, 50);
    EXPECT_LE(p.x, 200);
    EXPECT_NEAR(p.y, 70, 1e-6);
    // x 180 belongs to the same seat as the item dropped at 130, so the character finds it taken.
    common::RoleNode* role = roleAt(*bench, {180, 60});
    ASSERT_TRUE(bench->staticJudgeNode(*role));
    h.wait(1);
    EXPECT_NE(role->getParent(), bench);

    // The seats come back from the bench's children on the next visit.
    h.leave();
    h.enter("gamingshop");
    // The bench is fetched again because the pointer belongs to the visit that has ended.
    bench = h.as<S_chair>("S_chair", 2);
    common::RoleNode* again = roleAt(*bench, {180, 60});
    ASSERT_TRUE(bench->staticJudgeNode(*again));
    h.wait(1);
    EXPECT_NE(again->getParent(), bench);
}

TEST_F(FixturesTest, ASeatedCharacterPickedUpStandsWithItsLegsReset) {
    auto* bench = h.as<S_chair>("S_chair");
    show(*bench);
    common::RoleNode* role = roleAt(*bench, {100, 60});
    ASSERT_TRUE(bench->staticJudgeNode(*role));
    h.wait(1);
    ASSERT_EQ(role->_status, 2);
    engine::Node* leg = role->getLeftLeg();
    // The leg is turned and moved first, so the checks below cannot pass on a leg that was at rest
    // all along.
    leg->setRotation(70);
    leg->setPosition({3, 9});
    // Touching down is enough: the character stands before the finger moves or lets go.
    h.down(h.centreOf(*role));
    EXPECT_EQ(role->_status, 1);
    EXPECT_EQ(leg->getRotation(), 0);
    EXPECT_EQ(leg->getPosition(), role->legRestPosition(common::RoleNode::kLeftLegPart));
    h.up(h.centreOf(*role));
}

TEST_F(FixturesTest, TheBinSwallowsAnItemForGood) {
    auto* bin = h.as<S_dustbin>("S_dustbin");
    ASSERT_NE(bin, nullptr);
    common::DynamicNode* item = itemAt(*bin, {45, 100});
    common::ZimoTool::instance().saveData(*item);
    const common::Record* rec = item->_myInfo.get();
    // The weak pointer shows whether the node is gone without keeping it alive itself.
    std::weak_ptr<engine::Node> weak = item->weak_from_this();
    ASSERT_TRUE(bin->staticJudgeNode(*item));
    EXPECT_TRUE(bin->_dropping);
    // The saved data goes at once, while the item is still dropping into the bin, so its record
    // does not wait for the end of the movement.
    EXPECT_EQ(common::ZimoTool::instance().findParentRecord(rec), nullptr);
    EXPECT_EQ(plays(S_dustbin::kDropSound), 1);
    h.wait(0.25);
    EXPECT_EQ(item->getLocalZOrder(), 1);
    h.wait(0.2);
    EXPECT_FALSE(bin->_dropping);
    EXPECT_TRUE(weak.expired() || !weak.lock()->getParent());
}

TEST_F(FixturesTest, TheRegisterShowsOneDecimalWithoutALeadingZero) {
    auto* reg = h.as<S_register>("S_register");
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->shownText(), "00.00");
    // Zero is shown as 00.00, but 8.5 as 8.50 without a zero in front. The second decimal is 0 in
    // all of these amounts.
    for (const auto& [amount, text] : {std::pair{0.0, "00.00"}, std::pair{8.5, "8.50"}, std::pair{37.2, "37.20"},
                                       std::pair{50.0, "50.00"}, std::pair{10.0, "10.00"}}) {
        reg->changeNum(amount);
        EXPECT_EQ(reg->shownText(), text) << amount;
    }
}

TEST_F(FixturesTest, ARegisterTapHopsWithAnAmountAndIsBackToZeroAfterwards) {
    auto* reg = h.as<S_register>("S_register");
    show(*reg);
    zk::sound().reset();
    h.tap(h.centreOf(*reg));
    const std::string shown = reg->shownText();
    EXPECT_NE(shown, "00.00");
    EXPECT_TRUE(reg->_isTouch);
    // A second tap within the hop is ignored.
    h.wait(0.2);
    h.tap(h.centreOf(*reg));
    EXPECT_EQ(reg->shownText(), shown);
    EXPECT_EQ(plays(S_register::kHopSound), 1);
    h.wait(0.2);
    // Two times are at work: the lock against further taps is open about 0.4 s after the first
    // tap, while the amount stays longer and is back to zero by about 1 s.
    EXPECT_FALSE(reg->_isTouch);
    h.wait(0.6);
    EXPECT_EQ(reg->shownText(), "00.00");
    for (int i = 0; i < 200; ++i) {
        // Clearing the lock by hand saves waiting for the hop, so 200 amounts can be drawn in a
        // row.
        reg->_isTouch = false;
        reg->jumpAction();
        // The digits are stored from the tenths upwards: 2, 7, 3 stands for 3 * 10 + 7 + 2 / 10.0
        // = 37.2.
        const double amount = reg->_digits[2] * 10 + reg->_digits[1] + reg->_digits[0] / 10.0;
        ASSERT_GE(amount, 5);
        ASSERT_LE(amount, 50);
    }
}

TEST_F(FixturesTest, AnItemComingNearMakesTheRegisterHopOnceAndAReceiptFliesOff) {
    auto* reg = h.as<S_register>("S_register");
    common::DynamicNode* coin = itemAt(*reg, {50, 40}, "D_coin", {{"tag", 1}});
    zk::sound().reset();
    reg->goodClose(*coin);
    h.wait(0.5);
    // Within 0.8 s the same item is ignored.
    reg->goodClose(*coin);
    EXPECT_EQ(plays(S_register::kHopSound), 1);
    // Together with the 0.5 s above this makes 0.9 s since the first hop, just past the 0.8 s
    // limit.
    h.wait(0.4);
    reg->goodClose(*coin);
    EXPECT_EQ(plays(S_register::kHopSound), 2);
    // Far away it does nothing.
    common::DynamicNode* far = itemAt(*reg, {900, 40}, "D_coin", {{"tag", 1}});
    // A full second passes first, so that only the distance can be what keeps the register still.
    h.wait(1);
    reg->goodClose(*far);
    EXPECT_EQ(plays(S_register::kHopSound), 2);

    // Counts receipts by their picture among the direct children, so it can tell whether the
    // receipt is still on the register or already on the register's parent.
    auto papers = [](const engine::Node& parent) {
        int n = 0;
        for (const auto& child : parent.getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child.get());
                s && s->getPictureName() == "couture/static/machine3/paper.png")
                ++n;
        return n;
    };
    reg->loadPaper();
    EXPECT_NE(reg->shownText(), "00.00");
    EXPECT_EQ(papers(*reg), 1);
    // A hop meanwhile does not keep the receipt on the register.
    reg->_isTouch = false;
    // The hop starts while the receipt is still a child of the register. By 0.3 s the receipt must
    // have moved to the parent all the same, and 0.8 s later it must be gone from there.
    reg->jumpAction();
    h.wait(0.3);
    EXPECT_EQ(papers(*reg), 0);
    EXPECT_EQ(papers(*reg->getParent()), 1);
    h.wait(0.8);
    EXPECT_EQ(papers(*reg->getParent()), 0);
}

TEST_F(FixturesTest, WhatIsDroppedOnTheRegisterGoesToTheCounter) {
    auto* reg = h.as<S_register>("S_register");
    auto* counter = h.as<korvel_mall::gamingshop::S_cashier>("S_cashier");
    ASSERT_EQ(reg->getParent(), counter);
    // Onto the counter's right top, which the register stands on.
    common::DynamicNode* coin = itemAt(*counter, {420, 90}, "D_coin", {{"tag", 1}});
    ASSERT_TRUE(reg->staticJudgeNode(*coin));
    h.wait(1);
    // The counter as parent shows that the register neither kept the coin nor sent it to the
    // floor.
    EXPECT_EQ(coin->getParent(), counter);
}

}  // namespace
