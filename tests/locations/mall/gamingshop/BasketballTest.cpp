/*
 * Tests the basketball machine from the throw to the settlement, and the hoop that items can fall
 * through. The static rules for the throw target and the scoring area are checked with tables of
 * points, the rest on the machine of an entered scene, by touches, direct calls and waits. A touch
 * picks up a ball, its samples give the throw, and a hit counts while a game is playing. Several
 * tests depend on the order of states: free, coin going in, playing, then free again with a
 * settlement that still blocks a new start.
 */
#include <set>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/gamingshop/node/S_basketball_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_rim.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_basketball_machine;
using korvel_mall::gamingshop::S_rim;
using Play = common::S_slot_machine::Play;
using Ball = S_basketball_machine::Ball;

class BasketballTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        machine = h.as<S_basketball_machine>("S_basketball_machine");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(machine, nullptr);
        // The machine in the middle of the screen.
        h.root()->scrollBy(640 - h.centreOf(*machine).x);
        h.frames(1);
    }
    // Turns a point in machine units into the screen point a touch needs.
    engine::Vec2 screenOf(const engine::Vec2& p) const { return machine->convertToWorldSpace(p); }
    S_basketball_machine* machine = nullptr;
};

TEST_F(BasketballTest, TheThrowTargetIsPushedOnAndItsHeightCorrected) {
    struct Case {
        const char* name;
        engine::Vec2 start, end;
        engine::Vec2 target;
    };
    // The expected height of 395 is limited by the top of the ball area, so that row follows the
    // area if its size changes.
    const double top = S_basketball_machine::ballArea().maxY();
    // The hoop line is at height 240. Ending at 230 after a rise of 30 gives 230 + 60 = 290, which
    // is corrected to 356; ending at 265 after 65 gives 395, which is 155 above the line and
    // stays; ending at 280 after 80 gives 440, 200 above, and comes back to 356. The last row
    // starts as (269, 90) before clamping.
    const Case cases[] = {
        // (end x + 1.3 dx, end y + 2 dy)
        {"a short throw below the hoop line stays", {150, 150}, {150, 180}, {150, 240}},
        {"just above the hoop line goes to 356", {150, 200}, {150, 230}, {150, 356}},
        {"116 above the line goes to 356", {150, 200}, {150, 252}, {150, 356}},
        {"between 116 and 160 above keeps its height", {150, 200}, {150, 265}, {150, 395 > top ? top : 395}},
        {"160 or more above goes to 356", {150, 200}, {150, 280}, {150, 356}},
        {"no movement: the release point itself", {120, 200}, {120, 200}, {120, 200}},
        {"sideways and low: clamped into the ball area", {200, 120}, {230, 110}, {234.11, 121}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 t = S_basketball_machine::throwTarget(c.start, c.end);
        EXPECT_NEAR(t.x, c.target.x, 1e-9);
        EXPECT_NEAR(t.y, c.target.y, 1e-9);
    }
}

TEST_F(BasketballTest, OnlyAPointStrictlyInsideTheTriangleAboveTheHoopLineScores) {
    struct Case {
        engine::Vec2 p;
        bool scores;
    };
    // The triangle stands on its tip at (151.8, 240) and its top edge is at height 430. Height 335
    // is halfway between them, so the rows there test both slanted edges at half the triangle's
    // full width. Points on the outline do not score.
    const Case cases[] = {
        {{150, 300}, true},        {{151.8, 241}, true},     {{151.8, 240}, false},  // the tip, at height 240
        {{150, 430}, false},                                                        // on the top edge
        {{184, 335}, true},        {{186, 335}, false},      // either side of the right edge (x 185.05 there)
        {{118, 335}, true},        {{115, 335}, false},      // either side of the left edge (x 116.1 there)
        {{230, 400}, false},       {{150, 439}, false},      {{150, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(S_basketball_machine::scores(c.p), c.scores);
    }
}

TEST_F(BasketballTest, TwoHitsInARowNeverLandInTheSameLane) {
    int last = machine->nextLane();
    std::set<int> seen{last};
    // A lane drawn evenly from the other three would stay unseen through all 300 draws with a
    // chance of about (2/3)^300, so the final count of four does not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        const int lane = machine->nextLane();
        ASSERT_NE(lane, last);
        ASSERT_GE(lane, 1);
        ASSERT_LE(lane, 4);
        seen.insert(lane);
        last = lane;
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(BasketballTest, ABallInTheWayRollsToTheNearestFreeSpotOrStaysWhenAllAreTaken) {
    auto& balls = machine->_ball;
    ASSERT_EQ(balls.size(), 5u);
    // Four balls on the four free spots, the fifth in the middle of the tray.
    for (std::size_t i = 0; i < 4; ++i) balls[i]->setPosition(S_basketball_machine::kFreeSpots[i]);
    balls[4]->setPosition({150, 160});
    // The argument is the place where another ball is about to be, 5 above the ball in the tray.
    // With the four spots taken there is nowhere to roll, so the position must stay exactly equal.
    machine->pushOutOtherBall({150, 165});
    h.wait(1);
    EXPECT_EQ(balls[4]->getPosition(), engine::Vec2(150, 160));

    // With the spot at x 125 free, the ball rolls there (the nearest in x to 130).
    balls[1]->setPosition({150, 200});
    // Ball 1 has just left its spot, so one is free. Ball 4 rolls to (125, 125) and is at rest
    // again when it arrives.
    machine->pushOutOtherBall({130, 165});
    h.wait(1);
    EXPECT_NEAR(balls[4]->getPositionX(), 125, 1e-6);
    EXPECT_NEAR(balls[4]->getPositionY(), 125, 1e-6);
    EXPECT_TRUE(balls[4]->_isStatic);
}

TEST_F(BasketballTest, TheThrowUsesTheLastTwoSamplesATenthOfASecondApart) {
    auto ball = machine->_ball[2];
    const engine::Vec2 start = machine->convertToWorldSpace(ball->getPosition());
    // The touch point becomes the start of the throw, while the end stays empty until a move comes
    // at least 0.1 s later.
    h.down(start);
    ASSERT_EQ(machine->_clickBall, ball);
    // Moves within the first 0.1 s are not sampled.
    h.move(start + engine::Vec2{0, 10});
    EXPECT_FALSE(machine->_endPoint.has_value());
    h.wait(0.1);
    h.move(start + engine::Vec2{0, 20});
    ASSERT_TRUE(machine->_endPoint.has_value());
    // The first sample fills the end and leaves the start at the touch point. From the second
    // sample on, the old end becomes the start, so a slow beginning of the gesture no longer
    // counts: here the throw is measured from 20 to 50, not from 0 to 50.
    EXPECT_EQ(*machine->_startPoint, start);
    EXPECT_EQ(*machine->_endPoint, start + engine::Vec2(0, 20));
    h.wait(0.1);
    h.move(start + engine::Vec2{0, 50});
    EXPECT_EQ(*machine->_startPoint, start + engine::Vec2(0, 20));
    EXPECT_EQ(*machine->_endPoint, start + engine::Vec2(0, 50));
}

TEST_F(BasketballTest, AReleaseWithoutASampleThrowsFromWhereTheTouchEnded) {
    auto ball = machine->_ball[2];
    const engine::Vec2 start = machine->convertToWorldSpace(ball->getPosition());
    h.down(start);
    // No time passes between the touch and this move, so it is not sampled and the release has to
    // supply the end point itself.
    h.move(start + engine::Vec2{0, 30});
    h.up(start + engine::Vec2{0, 30});
    // The target (in machine units) comes from the start and the end of the touch.
    ASSERT_TRUE(machine->_endPoint.has_value());
    // _endPoint changes its meaning on release: during the touch it holds a screen point,
    // afterwards the throw target in machine units. Both points are therefore converted before
    // throwTarget is applied.
    const engine::Vec2 expected = S_basketball_machine::throwTarget(machine->convertToNodeSpace(start),
                                                                    machine->convertToNodeSpace(start + engine::Vec2{0, 30}));
    EXPECT_NEAR(machine->_endPoint->x, expected.x, 1e-6);
    EXPECT_NEAR(machine->_endPoint->y, expected.y, 1e-6);
}

TEST_F(BasketballTest, ATapOnABallPicksItUpAndATapOnTheCabinetStartsTheMachine) {
    auto ball = machine->_ball[2];
    const engine::Vec2 at = machine->convertToWorldSpace(ball->getPosition());
    h.down(at);
    EXPECT_EQ(machine->_clickBall, ball);
    EXPECT_FALSE(ball->_isStatic);
    h.up(at);
    // Handling a ball must not count as a tap on the cabinet, so no coin goes in.
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    // The released ball was thrown: it cannot be picked up until it has fallen back.
    EXPECT_FALSE(ball->_canTouch);
    h.wait(2);
    EXPECT_TRUE(ball->_canTouch);

    // This point of the cabinet lies away from the balls, so the tap starts the machine. The coin
    // needs 0.5 s, and the wait of 1 s covers it.
    h.tap(screenOf({250, 480}));
    EXPECT_EQ(machine->_isPlaying, Play::CoinGoingIn);
    h.wait(1);
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
}

TEST_F(BasketballTest, AGameStartReplacesEveryBallAlsoTheOneInTheHand) {
    auto held = machine->_ball[0];
    h.down(machine->convertToWorldSpace(held->getPosition()));
    ASSERT_EQ(machine->_clickBall, held);
    std::vector<std::weak_ptr<Ball>> old;
    // Weak pointers leave the old balls free to go. The ball in the hand is still kept alive by
    // the local copy, so the check below accepts a ball without a parent as well as an expired
    // one.
    for (const auto& b : machine->_ball) old.push_back(b);
    machine->startGame();
    EXPECT_EQ(machine->_clickBall, nullptr);
    // The finger is still down when the game starts. Its release must find no ball in the hand and
    // must not disturb the five new ones.
    h.up(machine->convertToWorldSpace(held->getPosition()));
    h.wait(1);
    for (const auto& w : old) EXPECT_TRUE(w.expired() || !w.lock()->getParent());
    ASSERT_EQ(machine->_ball.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(machine->_ball[i]->getParent(), machine);
        EXPECT_NEAR(machine->_ball[i]->getPositionX(), S_basketball_machine::kRestPositions[i].x, 1e-6);
        EXPECT_NEAR(machine->_ball[i]->getPositionY(), S_basketball_machine::kRestPositions[i].y, 1e-6);
    }
}

TEST_F(BasketballTest, AHitScoresOnlyDuringAGameAndFlashesTheLampsOnlyOutsideOne) {
    auto glow = machine->_lightGlow[0][0];
    // Puts a ball inside the scoring triangle in the state of a thrown one and sends it to the
    // rim. The ball is looked up on each call because a game start replaces them all; a pointer
    // kept from before would lead to a removed ball.
    auto hit = [&](std::size_t i) {
        auto b = machine->_ball[i];
        b->setPosition({150, 300});
        b->_canTouch = false;
        machine->throw2Rim(b, 0);
    };
    // Idle: the lamps flash, nothing is scored.
    hit(0);
    // The lamp may be dark again by the end of the second, so the highest opacity over 60 frames
    // is kept instead of the last one.
    double brightest = 0;
    for (int f = 0; f < 60; ++f) {
        h.frames(1);
        brightest = std::max<double>(brightest, glow->getOpacity());
    }
    EXPECT_GT(brightest, 0);
    EXPECT_EQ(machine->_sorce, 0);

    // While the coin goes in: neither.
    ASSERT_TRUE(machine->clickSlotCoin());
    hit(1);
    // 0.3 s is less than the 0.5 s the coin takes, so the score is read before the game has begun.
    h.wait(0.3);
    EXPECT_EQ(machine->_sorce, 0);
    h.wait(2);
    ASSERT_EQ(machine->_isPlaying, Play::Playing);
    hit(2);
    h.wait(1);
    EXPECT_EQ(machine->_sorce, 1);
}

TEST_F(BasketballTest, TheGameLastsFiftySecondsAndNoStartIsTakenUntilTheSettlementEnds) {
    // Seconds from here: the game runs from 1 to 51, so 50.8 still finds it playing and 51.2 finds
    // it over. The settlement is still on at 53.1 and has ended by 53.5. Starts are refused at
    // each stage until then, even though the state already reads Free during the settlement.
    ASSERT_TRUE(machine->clickSlotCoin());
    EXPECT_FALSE(machine->clickSlotCoin());
    h.wait(1);
    EXPECT_FALSE(machine->clickSlotCoin());
    // The coin takes 0.5 s and the bar fades in over 0.5 s before its 50 s run.
    h.wait(49.8);
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
    h.wait(0.4);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    EXPECT_TRUE(machine->_isSettlement);
    EXPECT_FALSE(machine->clickSlotCoin());
    h.wait(1.9);
    EXPECT_TRUE(machine->_isSettlement);
    h.wait(0.4);
    EXPECT_FALSE(machine->_isSettlement);
    EXPECT_TRUE(machine->clickSlotCoin());
}

TEST_F(BasketballTest, AnItemDroppedOnTheMachineLandsInFrontOfIt) {
    // A banknote: a coin let go on the machine goes into its slot.
    common::DynamicNode* item = itemAt(*machine, {150, 300}, "D_coin", {{"tag", 2}, {"value", 10}});
    common::ZimoTool::instance().dropNode(*item);
    h.wait(1);
    // A lower bottom edge means a place nearer to the viewer, so the banknote lies before the
    // cabinet and not behind it.
    EXPECT_LT(item->getBottomY(), machine->getBottomY());
}

TEST_F(BasketballTest, ASmallItemFallsThroughTheHoopAndALargeOneDropsStraightDown) {
    auto* rim = h.as<S_rim>("S_rim");
    ASSERT_NE(rim, nullptr);
    common::DynamicNode* small = itemAt(*rim, {64, 150}, "D_coin", {{"tag", 1}}, {30, 30});
    ASSERT_TRUE(rim->staticJudgeNode(*small));
    // Two frames are enough to see which way the item goes: the small one is a child of the rim
    // while it falls through, and the large one is not.
    h.frames(2);
    EXPECT_EQ(small->getParent(), rim);
    h.wait(2);
    EXPECT_EQ(small->getParent(), h.root());
    EXPECT_LT(small->getBottomY(), rim->getBottomY());
    // Either of the two sounds may play for a pass through the hoop, so their sum is compared. It
    // must still be 1 after the large item, which makes neither.
    EXPECT_EQ(plays("sfx26106029") + plays("sfx26106030"), 1);

    common::DynamicNode* large = itemAt(*rim, {64, 150}, "D_coin", {{"tag", 1}}, {150, 150});
    ASSERT_TRUE(rim->staticJudgeNode(*large));
    h.frames(2);
    EXPECT_NE(large->getParent(), rim);
    h.wait(2);
    EXPECT_EQ(plays("sfx26106029") + plays("sfx26106030"), 1);
}

// A finger that takes a small item while it drops through the hoop, and lets it go on the
// floor, leaves it there: the drop through the ring stops in the finger and does not go on
// sinking it below the floor afterwards.
TEST_F(BasketballTest, AnItemTakenWhileItDropsThroughTheHoopStaysWhereItIsLetGo) {
    auto* rim = h.as<S_rim>("S_rim");
    ASSERT_NE(rim, nullptr);
    common::DynamicNode* small = itemAt(*rim, {64, 230}, "D_coin", {{"tag", 1}}, {30, 30});
    h.drag(h.centreOf(*small), rim->convertToWorldSpace({64, 150}), 6);
    ASSERT_EQ(small->getParent(), rim);
    // Short enough that the item is still inside the ring. If it had already landed, the second
    // drag would not test the interrupted drop.
    h.wait(0.1);
    ASSERT_EQ(small->getParent(), rim) << "still dropping through the ring";
    // 60 machine units left of the cabinet and 60 screen units above its bottom line, a point on
    // open floor.
    const engine::Vec2 floorPoint = machine->convertToWorldSpace({-60, 0}) + engine::Vec2{0, 60};
    h.drag(h.centreOf(*small), floorPoint, 25);
    // Leaves time for a drop that was not stopped to go on and move the item away from its saved
    // position.
    h.wait(2);
    ASSERT_EQ(small->getParent(), h.root());
    const engine::Vec2 saved = common::Params::point(small->_myInfo->params, "position", {});
    EXPECT_NEAR(small->getPositionX(), saved.x, 1e-6);
    EXPECT_NEAR(small->getPositionY(), saved.y, 1e-6) << "it stands where its record says";
    EXPECT_GE(small->getBottomY(), h.root()->getPositionY()) << "on the floor, not below it";
}

}  // namespace

