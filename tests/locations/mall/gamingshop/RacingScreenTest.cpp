/*
 * Checks the arcade's racing machine: the pace of its road blocks, the countdown, hits on boxes
 * and stones, the map rows kept between races and the score digits. SetUp enters the scene and
 * borrows the machine and the screen it owns as raw pointers. Tests about elapsed time start
 * through the machine or the countdown and then wait; the others use raceByHand and drive the
 * steps themselves, so a result can be tied to an exact number of steps. Map rows are taken from
 * the back of the list, which decides how the tests order them.
 */
#include "ArcadeFixture.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_moto_machine;
using korvel_mall::gamingshop::moto::Config;
using korvel_mall::gamingshop::moto::ScoreBar;
using korvel_mall::gamingshop::moto::Screen;

class RacingScreenTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        machine = h.as<S_moto_machine>("S_moto_machine");
        ASSERT_NE(machine, nullptr);
        screen = machine->_screen.get();
        ASSERT_NE(screen, nullptr);
    }
    // A race under way (its countdown over), the machine's loop not running: the test
    // steps the road itself.
    void raceByHand(std::vector<Config::Row> rows = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}) {
        // The rows go in first because the race takes one while it is being set up: when this
        // helper returns, one block is already on the road.
        screen->_mapInfo = rows;
        screen->gameInit();
        screen->start();
        screen->stopAction(screen->_gameAct);
    }
    // Block steps until the number of road blocks changes; the steps taken.
    int stepsUntilBlocks(std::size_t n, int limit = 200) {
        // The size has to equal n after a step, so a block removed in the same step as one arrives
        // would hide the arrival.
        for (int i = 1; i <= limit; ++i) {
            screen->blockStep();
            if (screen->_block.size() == n) return i;
        }
        // Not a possible step count, so a comparison with an expected gap fails instead of the
        // loop running on.
        return -1;
    }
    S_moto_machine* machine = nullptr;
    Screen* screen = nullptr;
};

TEST_F(RacingScreenTest, RowsComeEvery24StepsAt104And47At102AndGoAfter87GrowthSteps) {
    raceByHand(std::vector<Config::Row>(20, Config::Row{0, 0, 0}));
    ASSERT_EQ(screen->_block.size(), 1u);
    EXPECT_DOUBLE_EQ(screen->_block[0]->getScaleX(), Screen::kBlockStartScale);
    EXPECT_EQ(stepsUntilBlocks(2), 24);
    EXPECT_EQ(stepsUntilBlocks(3), 24);
    // A weak pointer lets the test follow the block without keeping it alive after the road drops
    // it.
    std::weak_ptr<engine::Node> first = screen->_block[0];
    // The first block grew 48 times; it passes scale 3 after 87 and goes at the next step.
    for (int i = 0; i < 87 - 48; ++i) screen->blockStep();
    EXPECT_GT(first.lock()->getScaleX(), Screen::kRemoveScale);
    EXPECT_EQ(screen->_block.front(), first.lock());
    // Growth step 88 of the first block. The earlier 24 + 24 + 39 make 87, after which it was over
    // the limit but still at the front of the list.
    screen->blockStep();
    EXPECT_TRUE(first.expired() || !first.lock()->getParent());
    EXPECT_NE(screen->_block.front(), first.lock());

    screen->_scaleSpeed = Screen::kSlowSpeed;
    const std::size_t n = screen->_block.size();
    // Wait for the next block at the slow speed, then count the gap.
    stepsUntilBlocks(n + 1);
    // Keeps just the newest block. Older ones could reach the removal scale during the count and
    // lower the size, and then the wait for 2 would not measure one gap.
    screen->_block.erase(screen->_block.begin(), screen->_block.end() - 1);
    EXPECT_EQ(stepsUntilBlocks(2), 47);
}

TEST_F(RacingScreenTest, TheCountdownStartsTheRace276SecondsAfterReady) {
    screen->ready();
    EXPECT_NE(screen->_player, nullptr);
    EXPECT_EQ(screen->_heartNum, 3);
    EXPECT_EQ(plays(Screen::kCountdownSound), 1);
    // The two waits bracket the start: 0.1 s before kRaceDelay the road must still be empty, 0.1 s
    // after it the race runs with its first block.
    h.wait(Screen::kRaceDelay - 0.1);
    EXPECT_FALSE(screen->isRacing());
    EXPECT_TRUE(screen->_block.empty());
    h.wait(0.2);
    EXPECT_TRUE(screen->isRacing());
    EXPECT_EQ(screen->_block.size(), 1u);
    EXPECT_EQ(plays(Screen::kRideSound), 1);
}

TEST_F(RacingScreenTest, AStoneLocksForAWhileAndTheThirdEndsTheRace) {
    // An empty road: only the test's stones count.
    screen->_mapInfo = std::vector<Config::Row>(40, Config::Row{0, 0, 0});
    // Started through the machine because the stone lock and the closing sequence depend on
    // elapsed time.
    machine->running();
    h.wait(Screen::kRaceDelay + 0.1);
    ASSERT_TRUE(screen->isRacing());
    screen->_detectNode.clear();
    Screen::Obstacle stone;
    screen->stoneEvent(stone);
    EXPECT_EQ(screen->_heartNum, 2);
    EXPECT_DOUBLE_EQ(screen->_scaleSpeed, Screen::kSlowSpeed);
    EXPECT_EQ(plays(Screen::kStoneSound), 1);
    h.wait(Screen::kStoneLockTime - 0.1);
    // Still 0.1 s inside the lock, so this hit costs no heart and makes no sound. The next wait
    // ends 0.05 s past the lock, when normal speed must be back. Over the whole test the hearts go
    // 3, 2, 2, 1, 0.
    screen->stoneEvent(stone);
    EXPECT_EQ(screen->_heartNum, 2);
    EXPECT_EQ(plays(Screen::kStoneSound), 1);
    h.wait(0.15);
    EXPECT_DOUBLE_EQ(screen->_scaleSpeed, Screen::kSpeed);
    screen->stoneEvent(stone);
    EXPECT_EQ(screen->_heartNum, 1);
    h.wait(Screen::kStoneLockTime + 0.05);
    screen->_detectNode.clear();
    screen->stoneEvent(stone);
    EXPECT_EQ(screen->_heartNum, 0);
    // The road freezes at once.
    EXPECT_FALSE(screen->isRacing());
    const double scale = screen->_block.back()->getScaleX();
    h.wait(1);
    EXPECT_DOUBLE_EQ(screen->_block.back()->getScaleX(), scale);
    EXPECT_TRUE(machine->_isRunning);
    // Times since the last heart was lost: at 1 s the frozen road is still there, at 2.05 s blocks
    // and player are gone, and at 4.25 s the machine is free again with its titles back.
    h.wait(1.05);
    EXPECT_TRUE(screen->_block.empty());
    EXPECT_EQ(screen->_player, nullptr);
    EXPECT_EQ(plays(Screen::kOverSound), 1);
    h.wait(2.2);
    EXPECT_FALSE(machine->_isRunning);
    EXPECT_EQ(machine->_isPlaying, S_moto_machine::Play::Free);
    EXPECT_EQ(screen->_titles.size(), 2u);
}

TEST_F(RacingScreenTest, BoxesAndStonesInTheBikesLaneAreHitOnce) {
    struct Case {
        const char* what;
        Config::Row row;
        int lane;
        int score;
        int hearts;
    };
    // In a row, 0 is an empty lane, 1 a box and 2 a stone. A box adds a point, a stone takes one
    // of the three hearts, and either counts just when the bike is in its lane.
    const Case cases[] = {
        {"a box in the middle lane", {0, 1, 0}, 2, 1, 3},
        {"a stone in the middle lane", {0, 2, 0}, 2, 0, 2},
        {"a box in the left lane, bike left", {1, 0, 0}, 1, 1, 3},
        {"a box in the left lane, bike right", {1, 0, 0}, 3, 0, 3},
        {"a stone in the right lane, bike middle", {0, 0, 2}, 2, 0, 3},
    };
    for (const Case& c : cases) {
        // The case's row first, then an empty road.
        std::vector<Config::Row> rows(10, Config::Row{0, 0, 0});
        rows.push_back(c.row);
        raceByHand(rows);
        screen->_player->stopAllActions();
        // Lanes are numbered from 1 in the cases but from 0 in _posX. The actions were stopped
        // first so that none can move the bike off this spot.
        screen->_player->setPositionX(screen->_player->_posX[static_cast<std::size_t>(c.lane - 1)]);
        // At 24 steps a row, 120 steps use about six of the eleven rows, so the map does not run
        // out. An object hit twice would show here as a score of 2 or a single heart.
        for (int i = 0; i < 120; ++i) screen->step();
        EXPECT_EQ(screen->_scoreBar->_score, c.score) << c.what;
        EXPECT_EQ(screen->_heartNum, c.hearts) << c.what;
        for (const auto& b : screen->_block) b->removeFromParent();
        screen->_block.clear();
        screen->_detectNode.clear();
        // The lock and the slow speed normally end with time, which this loop does not let pass.
        // Left over from a stone case, they would change how the next case runs.
        screen->_stoneLock = false;
        screen->_scaleSpeed = Screen::kSpeed;
    }
}

TEST_F(RacingScreenTest, TheRowsLeftOfASegmentCarryOverToTheNextRace) {
    const Config::Row a{0, 0, 2}, b{1, 1, 1}, c{0, 0, 0};
    // The first race takes c, the second takes b, and a stays behind. The three boxes of b then
    // prove that the second race went on from the saved rows.
    screen->_mapInfo = std::vector<Config::Row>{a, b, c};
    machine->running();
    h.wait(Screen::kRaceDelay + 0.1);
    ASSERT_TRUE(screen->isRacing());
    ASSERT_EQ(screen->_mapInfo->size(), 2u);
    // The race ends before its second row.
    screen->gameOver();
    h.wait(4.3);
    ASSERT_FALSE(machine->_isRunning);
    ASSERT_EQ(screen->_mapInfo->size(), 2u);

    machine->running();
    h.wait(Screen::kRaceDelay + 0.1);
    ASSERT_TRUE(screen->isRacing());
    ASSERT_EQ(screen->_mapInfo->size(), 1u);
    EXPECT_EQ(screen->_mapInfo->back(), a);
    ASSERT_EQ(screen->_detectNode.size(), 3u);
    for (const auto& o : screen->_detectNode) EXPECT_EQ(o->_kind, "box");
}

TEST_F(RacingScreenTest, TheScoreShowsItsDigitsCentredAndStopsAt999) {
    struct Case {
        int score;
        std::vector<double> xs;  // units first
    };
    // The digits are spread around x 63: two digits stand 20 to each side, three stand 30 apart.
    // For 10 the units digit is at 83 and the tens digit at 43.
    const Case cases[] = {{0, {63}}, {7, {63}}, {10, {83, 43}}, {99, {83, 43}}, {100, {93, 63, 33}}, {999, {93, 63, 33}}};
    auto bar = ScoreBar::create(0);
    for (const Case& c : cases) {
        bar->_score = c.score;
        bar->setScore();
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(bar->_num[i]->isVisible(), i < c.xs.size()) << c.score << " digit " << i;
            if (i < c.xs.size()) {
                EXPECT_DOUBLE_EQ(bar->_num[i]->getPositionX(), c.xs[i]) << c.score << " digit " << i;
            }
        }
    }
    // Relies on the last case having left the score at 999: the sound still plays, but the number
    // does not grow.
    bar->add();
    EXPECT_EQ(bar->_score, 999);
    EXPECT_EQ(plays(ScoreBar::kAddSound), 1);

    // At 999 a box still sounds and shows the rising plus one.
    raceByHand({{0, 1, 0}});
    screen->_scoreBar->_score = 999;
    const std::size_t children = screen->getChildrenCount();
    auto box = std::make_shared<Screen::Obstacle>();
    screen->boxEvent(*box);
    EXPECT_EQ(screen->_scoreBar->_score, 999);
    EXPECT_EQ(plays(Screen::kBoxSound), 1);
    EXPECT_EQ(screen->getChildrenCount(), children + 1);
    EXPECT_FALSE(box->isVisible());
}

}  // namespace
