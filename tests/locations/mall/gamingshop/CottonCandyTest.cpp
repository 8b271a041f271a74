/*
 * Runs the cotton candy machine through tap, growth, switch-off and hand-out, and checks what a
 * cycle leaves behind. A tap draws a kind and locks the machine through _canTouch; kGrowAt, kOffAt
 * and kHandOutAt time the later steps, and with the hand-out the candy becomes an object of its
 * own in the shop and the lock opens again. Further cases check that shaking and hopping do not
 * shift the machine, that candies are restored on the next visit, and which dropped things its
 * strip keeps or passes on to what it stands on.
 */
#include <set>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericItem.h"
#include "common/records/SavedLayouts.h"
#include "common/registry/TypeRegistry.h"
#include "engine/Random.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cottoncandy_machine.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_cottoncandy_machine;

class CottonCandyTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        // Registered before the shop is entered, this type lets the strip case make plain items of
        // a chosen width.
        common::TypeRegistry::instance().add<common::GenericItem>(korvel_mall::gamingshop::kSceneFolder, "D_toy");
        h.enter("gamingshop");
        machine = h.as<S_cottoncandy_machine>("S_cottoncandy_machine");
        ASSERT_NE(machine, nullptr);
    }
    // The cotton candies now in the arcade.
    std::vector<common::DynamicNode*> candies() const {
        // The search goes over all built objects, because a finished candy need not be a child of
        // the machine. isRunning leaves out objects that are not in the running scene.
        std::vector<common::DynamicNode*> out;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == "D_food2" && o->isRunning()) out.push_back(static_cast<common::DynamicNode*>(o.get()));
        return out;
    }
    // Calls the touch handler directly, so the machine need not be on screen. The cases about its
    // position use h.tap, which has to hit it at a screen point.
    void tap() { machine->onTouchBegan2(0, 0, {}); }
    S_cottoncandy_machine* machine = nullptr;
};

TEST_F(CottonCandyTest, ATapMakesACandyOnTheStickAndHandsItOutAfter177Seconds) {
    // The arcade's lights have played their switch sounds on entering.
    h.wait(1);
    zk::sound().reset();
    tap();
    EXPECT_FALSE(machine->_canTouch);
    EXPECT_EQ(machine->_body->_state, 1);
    EXPECT_EQ(plays(S_cottoncandy_machine::kFlipSound), 1);
    EXPECT_EQ(plays(korvel_mall::NeonLight::kOnSound), 1);
    EXPECT_EQ(machine->_stick->getOpacity(), 255);
    // The checks stand 0.05 s before and 0.05 s after kGrowAt, so growth that starts clearly too
    // early or too late fails one of them.
    h.wait(S_cottoncandy_machine::kGrowAt - 0.05);
    EXPECT_EQ(plays(S_cottoncandy_machine::kWorkSound), 0);
    EXPECT_EQ(machine->_candy, nullptr);
    h.wait(0.1);
    EXPECT_EQ(plays(S_cottoncandy_machine::kWorkSound), 1);
    ASSERT_NE(machine->_candy, nullptr);

    // A tap at 1 s does nothing.
    h.wait(1 - S_cottoncandy_machine::kGrowAt - 0.05);
    // The waits so far, kGrowAt - 0.05, 0.1 and 1 - kGrowAt - 0.05, add up to exactly 1 s. The
    // machine is still locked then, so the flip sound count stays at one.
    tap();
    EXPECT_EQ(plays(S_cottoncandy_machine::kFlipSound), 1);

    h.wait(S_cottoncandy_machine::kOffAt - 1 + 0.05);
    EXPECT_EQ(machine->_body->_state, 2);
    EXPECT_EQ(plays(korvel_mall::NeonLight::kOffSound), 1);
    // At the switch-off the candy still belongs to the machine's show and is not yet an object of
    // the shop.
    EXPECT_TRUE(candies().empty());
    // The clock stands 0.05 s past kOffAt, so this wait ends 0.05 s past kHandOutAt.
    h.wait(S_cottoncandy_machine::kHandOutAt - S_cottoncandy_machine::kOffAt);
    ASSERT_EQ(candies().size(), 1u);
    EXPECT_TRUE(machine->_canTouch);
    EXPECT_EQ(machine->_stick->getOpacity(), 0);
    // The kind drawn at the tap is handed on to the candy as its tag.
    EXPECT_EQ(candies()[0]->_tag, machine->_lastRandomNum);
    EXPECT_EQ(plays(S_cottoncandy_machine::kPuffSound), 1);
    EXPECT_EQ(plays(S_cottoncandy_machine::kChangeSound), 1);
}

// The shake ends wherever its cycle is when the machine switches off; the machine then
// goes back to where it stood, so ten candies in a row leave it in its place.
TEST_F(CottonCandyTest, TenCandiesByTouchLeaveTheMachineWhereItStood) {
    common::WorldRoot* root = h.root();
    const engine::Vec2 centre = h.centreOf(*machine);
    // h.tap touches the screen at the machine's centre, so the machine has to be in view before
    // the first tap.
    root->scrollBy(640 - centre.x, 0);
    const engine::Vec2 start = machine->getPosition();
    for (int i = 0; i < 10; ++i) {
        h.tap(h.centreOf(*machine));
        ASSERT_FALSE(machine->_canTouch) << "the tap did not reach the machine, candy " << i;
        h.wait(S_cottoncandy_machine::kOffAt + 0.01);
        // A leftover step too small to notice after one candy would add up over ten, so the place
        // is compared at each switch-off and once more at the end.
        EXPECT_EQ(machine->getPosition(), start) << "candy " << i;
        h.wait(S_cottoncandy_machine::kHandOutAt - S_cottoncandy_machine::kOffAt + 0.05);
    }
    EXPECT_EQ(machine->getPosition(), start);
}

// The counter's guide turn makes everything on it hop. A candy started by a tap while the
// machine is in the air, or a machine switching off while it is, leaves it at its own height
// when the hop is over: the shake's end only takes back the shake's sideways steps.
TEST_F(CottonCandyTest, ACandyMadeWhileTheCounterHopsLeavesTheMachineAtItsHeight) {
    auto* counter = h.as<korvel_mall::gamingshop::S_cashier>("S_cashier");
    ASSERT_NE(counter, nullptr);
    common::WorldRoot* root = h.root();
    root->scrollBy(640 - h.centreOf(*machine).x, 0);
    h.frames(1);
    const engine::Vec2 start = machine->getPosition();
    struct Case {
        const char* when;
        double hopBeforeTap;  // seconds from the hop's start to the tap, or < 0: the hop comes later
    };
    // In the first case the hop starts and the tap follows 0.1 s into it. In the second the tap
    // comes first and the hop starts 0.1 s before kOffAt, so the switch-off falls into the hop.
    for (const Case c : {Case{"tapped in the air", 0.1}, Case{"switched off in the air", -1}}) {
        if (c.hopBeforeTap >= 0) {
            counter->guideAction(false);
            h.wait(c.hopBeforeTap);
            h.tap(h.centreOf(*machine));
        } else {
            h.tap(h.centreOf(*machine));
            h.wait(S_cottoncandy_machine::kOffAt - 0.1);
            counter->guideAction(false);
        }
        ASSERT_FALSE(machine->_canTouch) << c.when << ": the tap did not reach the machine";
        // Long enough in both cases for the hop and the cycle to end, so the position is read at
        // rest.
        h.wait(S_cottoncandy_machine::kHandOutAt + 1);
        // x would be off if sideways steps of the shake were left over, y if the shake's end put
        // back a height read in mid-air.
        EXPECT_NEAR(machine->getPositionX(), start.x, 1e-6) << c.when;
        EXPECT_NEAR(machine->getPositionY(), start.y, 1e-6) << c.when;
    }
}

TEST_F(CottonCandyTest, KindsNeverRepeatTwiceInARow) {
    // The fixed seed makes the draws repeatable. The check for three different kinds needs this,
    // since twelve random draws make it likely but not certain.
    engine::Random::instance().seed(31);
    int last = 0;
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        tap();
        const int kind = machine->_lastRandomNum;
        EXPECT_GE(kind, S_cottoncandy_machine::kFirstKind);
        EXPECT_LE(kind, S_cottoncandy_machine::kLastKind);
        EXPECT_NE(kind, last) << "tap " << i;
        seen.insert(kind);
        last = kind;
        // Each cycle has to be over before the next tap. A tap on the locked machine is ignored
        // and would leave the old kind in _lastRandomNum, which would look like a repeat.
        h.wait(S_cottoncandy_machine::kHandOutAt + 0.05);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(candies().size(), 12u);
}

TEST_F(CottonCandyTest, CandiesAreWhereTheyLandedAfterLeavingAndEnteringAgain) {
    tap();
    // The extra 1.5 s let the candy land, so its resting place is compared and not a point of its
    // fall.
    h.wait(S_cottoncandy_machine::kHandOutAt + 1.5);
    ASSERT_EQ(candies().size(), 1u);
    // World coordinates make the comparison independent of the node the candy hangs on.
    const engine::Vec2 at = candies()[0]->getParent()->convertToWorldSpace(candies()[0]->getPosition());
    const int kind = candies()[0]->_tag;
    h.leave();
    h.enter("gamingshop");
    ASSERT_EQ(candies().size(), 1u);
    const engine::Vec2 back = candies()[0]->getParent()->convertToWorldSpace(candies()[0]->getPosition());
    EXPECT_NEAR(back.x, at.x, 0.5);
    EXPECT_NEAR(back.y, at.y, 0.5);
    EXPECT_EQ(candies()[0]->_tag, kind);
}

TEST_F(CottonCandyTest, TheStripKeepsSmallItemsClampedAndPassesTheRestOn) {
    struct Case {
        const char* what;
        bool role;
        double width;
        engine::Vec2 at;
        bool kept;
        engine::Vec2 point;  // the kept item's bottom centre
    };
    // For an item 40 wide, x 20 and 150 are accepted while 10 and 153 are not, and y 3 is accepted
    // while 2 is not. What is kept is then clamped: x 20 moves to 100 and x 150 to 132, y 3 rises
    // to 5 and y 60 comes down to 28. The last two rows drop at a point inside these limits, so
    // only the width or being a character can be the reason for refusal.
    const Case cases[] = {
        {"40 wide at x 20", false, 40, {20, 3}, true, {100, 5}},
        {"40 wide at x 150, high", false, 40, {150, 60}, true, {132, 28}},
        {"40 wide at x 10", false, 40, {10, 10}, false, {}},
        {"40 wide at x 153", false, 40, {153, 10}, false, {}},
        {"40 wide at y 2", false, 40, {100, 2}, false, {}},
        {"80 wide on the strip", false, 80, {110, 10}, false, {}},
        {"a character on the strip", true, 40, {110, 10}, false, {}},
    };
    for (const Case& c : cases) {
        common::DynamicNode* node = c.role ? static_cast<common::DynamicNode*>(roleAt(*machine, c.at))
                                           : itemAt(*machine, c.at, "D_toy", nlohmann::json::object(), {c.width, 20});
        // The drop counts as handled whether the thing is kept or passed on; the parent tells the
        // two apart.
        EXPECT_TRUE(machine->staticJudgeNode(*node)) << c.what;
        EXPECT_EQ(node->getParent() == machine, c.kept) << c.what;
        if (c.kept) {
            const engine::Vec2 p = machine->referencePoint(*node, true);
            EXPECT_NEAR(p.x, c.point.x, 1e-6) << c.what;
            EXPECT_NEAR(p.y, c.point.y, 1e-6) << c.what;
        } else {
            // A thing passed on must still end up somewhere in the scene and not drop out of it.
            EXPECT_NE(node->getParent(), nullptr) << c.what;
        }
        // Clears the row's thing from the saved data and from the tree, so that it cannot
        // influence the next row.
        h.root()->carry(*node, -1, h.centreOf(*node));
        common::ZimoTool::instance().removeData(*node);
        node->removeFromParent();
    }
}

TEST_F(CottonCandyTest, WhatItsStandRefusesFallsToTheFloor) {
    // A machine standing on a piece that takes nothing: a sweet machine whose stand is
    // taken sends characters to the floor.
    auto stand = common::ZimoTool::instance().loadUI(
        common::Record::make("S_sweet_machine", {{"position", {3000, 100}}, {"status", 1}}), h.root());
    ASSERT_NE(stand, nullptr);
    // The small machine is loaded as a child of the stand, so what it refuses is offered to the
    // stand first and reaches the root only when the stand refuses it too.
    auto small = std::dynamic_pointer_cast<S_cottoncandy_machine>(common::ZimoTool::instance().loadUI(
        common::Record::make("S_cottoncandy_machine", {{"position", {60, 100}}}), stand.get()));
    ASSERT_NE(small, nullptr);
    common::RoleNode* role = roleAt(*small, {110, 10});
    EXPECT_TRUE(small->staticJudgeNode(*role));
    EXPECT_EQ(role->getParent(), h.root());
}

}  // namespace
