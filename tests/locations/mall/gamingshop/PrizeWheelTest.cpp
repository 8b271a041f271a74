#include <cmath>
#include <map>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/D_egg2.h"
#include "locations/korvel_mall/app/gamingshop/node/S_prizewheel.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_prizewheel;
using Play = common::S_slot_machine::Play;

class PrizeWheelTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        wheel = h.as<S_prizewheel>("S_prizewheel");
        ASSERT_NE(wheel, nullptr);
        h.root()->scrollBy(640 - h.centreOf(*wheel).x);
        h.frames(1);
    }
    // Leaves the arcade and enters it again, with the wheel in the middle of the screen.
    void comeBack() {
        h.leave();
        h.enter("gamingshop");
        wheel = h.as<S_prizewheel>("S_prizewheel");
        ASSERT_NE(wheel, nullptr);
        h.root()->scrollBy(640 - h.centreOf(*wheel).x);
        h.frames(1);
    }
    std::vector<common::D_egg2*> eggs() const {
        std::vector<common::D_egg2*> found;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* e = dynamic_cast<common::D_egg2*>(o.get()); e && e->isRunning()) found.push_back(e);
        return found;
    }
    // Where a node stands in the world, whatever holds it.
    static engine::Vec2 worldPlace(const engine::Node& n) {
        return common::ZimoTool::instance().rootNode()->convertToNodeSpace(
            n.getParent()->convertToWorldSpace(n.getPosition()));
    }
    S_prizewheel* wheel = nullptr;
};

TEST_F(PrizeWheelTest, TheSpeedFirstFallsTo03AtStep270AndTheWheelEndsFiveTurnsOn) {
    ASSERT_TRUE(wheel->clickSlotCoin());
    h.wait(0.7);
    // The coin is in and the spin has begun: the rest of its 1/60 s steps by hand.
    ASSERT_FALSE(wheel->_canTouch);
    ASSERT_TRUE(wheel->_emptyForAct->isScheduled("spin"));
    wheel->_emptyForAct->unschedule("spin");
    while (!wheel->_hasOutBall && wheel->_steps < 1000) wheel->spinStep();
    EXPECT_EQ(wheel->_steps, 270);
    EXPECT_NEAR(wheel->_speed, 1.0 / 6, 1e-9);
    EXPECT_EQ(wheel->_count, 71);
    EXPECT_LT(wheel->_degree, 1800);
    EXPECT_GT(wheel->_degree, 1800 - 10);
    h.wait(0.3);
    EXPECT_EQ(wheel->_nowDegree, 1800);
    EXPECT_EQ(wheel->_wheel->getRotation(), 1800);
    EXPECT_EQ(wheel->_isPlaying, Play::Free);
    EXPECT_TRUE(wheel->_canTouch);
}

TEST_F(PrizeWheelTest, EverySpinTurnsExactlyFiveTurnsAndIsRefusedWhileBusy) {
    for (int spin = 1; spin <= 2; ++spin) {
        ASSERT_TRUE(wheel->clickSlotCoin());
        h.wait(2);
        EXPECT_FALSE(wheel->clickSlotCoin());
        h.wait(4);
        EXPECT_EQ(wheel->_isPlaying, Play::Free);
        EXPECT_EQ(wheel->_nowDegree, 1800.0 * spin);
    }
    EXPECT_EQ(eggs().size(), 2u);
}

TEST_F(PrizeWheelTest, RewardsAreNeverBlocksAndNoOtherKindComesTwiceRunning) {
    int previous = 0;
    for (int i = 0; i < 3000; ++i) {
        const int kind = wheel->drawReward();
        ASSERT_NE(kind, 5);
        ASSERT_NE(kind, 6);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 10);
        if (previous != 2) {
            ASSERT_NE(kind, previous);
        }
        previous = kind;
    }
    // A first egg: the banknote three times as likely as each other kind.
    std::map<int, int> count;
    for (int i = 0; i < 8000; ++i) {
        wheel->_preRewardKind = 0;
        ++count[wheel->drawReward()];
    }
    EXPECT_NEAR(count[2] / 8000.0, 0.3, 0.03);
    EXPECT_NEAR(count[7] / 8000.0, 0.1, 0.02);
}

TEST_F(PrizeWheelTest, TheEggRollsOutOntoTheFloorAndIsKeptWhereItLands) {
    const engine::Vec2 exit = wheel->convertToWorldSpace({55, 80});
    ASSERT_TRUE(wheel->clickSlotCoin());
    h.wait(6);
    auto found = eggs();
    ASSERT_EQ(found.size(), 1u);
    common::D_egg2* egg = found[0];
    EXPECT_NE(egg->getParent(), wheel);
    EXPECT_GE(egg->_reward, 1);
    EXPECT_NE(egg->_reward, 5);
    EXPECT_NE(egg->_reward, 6);
    EXPECT_GE(egg->_type, 1);
    EXPECT_LE(egg->_type, 6);
    // Left of the exit, on the floor, and in the saved layout.
    EXPECT_LT(h.centreOf(*egg).x, exit.x);
    ASSERT_NE(egg->_myInfo, nullptr);
    EXPECT_NE(common::ZimoTool::instance().findParentRecord(egg->_myInfo.get()), nullptr);
    EXPECT_EQ(egg->_myInfo->params.value("reward", 0), egg->_reward);

    // Filed with the floor's records, so the next visit puts it back where it lies.
    EXPECT_EQ(common::ZimoTool::instance().findParentRecord(egg->_myInfo.get()), h.root()->_myInfo);
    const engine::Vec2 at = worldPlace(*egg);
    h.leave();
    h.enter("gamingshop");
    auto again = eggs();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NEAR(worldPlace(*again[0]).x, at.x, 1);
    EXPECT_NEAR(worldPlace(*again[0]).y, at.y, 1);
}

TEST_F(PrizeWheelTest, AnEggWonByATapComesBackOnTheFloorWhereItLandedWhenTheArcadeIsLeftSoonAfter) {
    // Left as it lands, and left once it has lain a while.
    for (const double settle : {1.0, 5.0}) {
        h.tap(wheel->convertToWorldSpace({85, 400}));
        ASSERT_EQ(wheel->_isPlaying, Play::Playing);
        h.wait(settle);
        while (eggs().empty()) h.wait(0.1);
        h.wait(1);
        const engine::Vec2 at = worldPlace(*eggs().back());
        const std::size_t count = eggs().size();
        comeBack();
        ASSERT_EQ(eggs().size(), count) << settle;
        bool found = false;
        for (common::D_egg2* e : eggs()) {
            const engine::Vec2 p = worldPlace(*e);
            if (std::hypot(p.x - at.x, p.y - at.y) <= 1) found = true;
        }
        EXPECT_TRUE(found) << "the egg lay at " << at.x << ", " << at.y << " (" << settle << " s)";
    }
}

TEST_F(PrizeWheelTest, ATapSpinsButAScrollingDragDoesNot) {
    const engine::Vec2 at = wheel->convertToWorldSpace({85, 400});
    h.drag(at, at + engine::Vec2{-120, 0});
    EXPECT_EQ(wheel->_isPlaying, Play::Free);
    h.root()->scrollBy(640 - h.centreOf(*wheel).x);
    h.frames(1);
    h.tap(wheel->convertToWorldSpace({85, 400}));
    EXPECT_EQ(wheel->_isPlaying, Play::Playing);
}

// A finger catches the egg as it rolls out and puts it down away from the wheel: the roll
// stops there, and the egg lies where it was put, on the floor (the roll went on, handed the
// egg to the machine beside the wheel and its fall carried it 2000 units off in there).
TEST_F(PrizeWheelTest, AnEggCaughtOnItsWayOutStaysWhereTheFingerPutsIt) {
    for (int framesOut : {0, 4, 8, 12}) {
        SCOPED_TRACE(framesOut);
        const std::size_t before = eggs().size();
        h.tap(wheel->convertToWorldSpace({85, 400}));
        ASSERT_EQ(wheel->_isPlaying, Play::Playing);
        int waited = 0;
        while (eggs().size() == before && waited++ < 60 * 20) h.frames(1);
        ASSERT_GT(eggs().size(), before);
        common::D_egg2* egg = eggs().back();
        h.frames(framesOut);
        const engine::Vec2 from = h.centreOf(*egg);
        const engine::Vec2 to = from + engine::Vec2{-260, -40};
        h.down(from);
        ASSERT_EQ(h.root()->carried(1), egg);
        for (int i = 1; i <= 8; ++i) h.move(from + (to - from) * (i / 8.0));
        h.up(to);
        h.wait(3);
        EXPECT_EQ(egg->getParent(), main()->getFloorNode());
        EXPECT_NEAR(h.centreOf(*egg).x, to.x, 40);
        EXPECT_NEAR(egg->getRotation(), 0, 1e-6);
        // Where it lies is where it comes back.
        const engine::Vec2 at = worldPlace(*egg);
        comeBack();
        bool found = false;
        for (common::D_egg2* e : eggs())
            if (std::hypot(worldPlace(*e).x - at.x, worldPlace(*e).y - at.y) <= 1) found = true;
        EXPECT_TRUE(found) << "the egg lay at " << at.x << ", " << at.y;
    }
}

// The guide hops the wheel while nobody plays; a spin a child started may end in the shake
// that drops the egg just then. Whichever comes first, the wheel ends at its place in the
// layout (the shake set the height it had mid-hop, 13 units off, until the next visit).
TEST_F(PrizeWheelTest, TheShakeAfterASpinAndTheGuidesHopLeaveTheWheelWhereItStands) {
    const engine::Vec2 home = wheel->getPosition();
    auto away = [&] { return std::hypot(wheel->getPositionX() - home.x, wheel->getPositionY() - home.y) > 1e-9; };
    // Frames from a tap to the shake, and from entering to the guide's hop of the wheel.
    h.tap(wheel->convertToWorldSpace({85, 400}));
    int shakeAfter = 0;
    while (!away() && shakeAfter < 60 * 20) h.frames(1), ++shakeAfter;
    ASSERT_LT(shakeAfter, 60 * 20);
    comeBack();
    int hopAfter = 0;
    while (!away() && hopAfter < 60 * 300) h.frames(1), ++hopAfter;
    ASSERT_LT(hopAfter, 60 * 300);
    ASSERT_GT(hopAfter, shakeAfter + 30);
    // The shake begins a few frames into the hop, and the hop a few frames into the shake.
    for (int into : {-8, -3, 3, 8, 16}) {
        SCOPED_TRACE(into);
        comeBack();
        h.frames(hopAfter + into - shakeAfter - 2);
        h.tap(wheel->convertToWorldSpace({85, 400}));
        ASSERT_EQ(wheel->_isPlaying, Play::Playing);
        h.wait(8);
        EXPECT_NEAR(wheel->getPositionX(), home.x, 1e-6);
        EXPECT_NEAR(wheel->getPositionY(), home.y, 1e-6);
    }
}

}  // namespace
