/*
 * Checks a progress timer driven over time by an action, and the rectangle a bar shows for a
 * percentage set directly. The timed tests add a node to the fixture's scene, start the action and
 * step frames before reading results; the bar test steps none.
 */
#include "ExtrasTest.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/progress/ProgressTo.h"

namespace {

using engine::ProgressTimer;
using engine::ProgressTo;

using ProgressTimerTest = ExtrasTest;

TEST_F(ProgressTimerTest, ProgressToMovesThePercentageFrameByFrameAndEndsExactly) {
    auto bar = ProgressTimer::create();
    scene->addChild(bar);
    bar->setPercentage(10);
    bar->runAction(ProgressTo::create(1.0, 70));  // first step in frame 1
    // At 60 frames a second, 60 points in one second is one point a frame: 10 + 30 = 40 at frame
    // 30. Frame 61 shows that the value stays at its target.
    const std::vector<std::pair<int, double>> expected{{1, 11}, {30, 40}, {59, 69}, {60, 70}, {61, 70}};
    int at = 0;
    for (const auto& [f, percent] : expected) {
        stepFrames(f - at);
        at = f;
        EXPECT_NEAR(bar->getPercentage(), percent, 1e-9) << "frame " << f;
    }
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, AStoppedProgressToLeavesThePercentageWhereItGot) {
    auto bar = ProgressTimer::create();
    scene->addChild(bar);
    bar->setPercentage(100);
    auto drain = bar->runAction(ProgressTo::create(2.0, 0));
    stepFrames(30);
    EXPECT_NEAR(bar->getPercentage(), 75, 1e-9);
    bar->stopAction(drain);
    // Left running, the action would reach 25 after these frames, 1.5 of its 2 seconds.
    stepFrames(60);
    EXPECT_NEAR(bar->getPercentage(), 75, 1e-9);
}

TEST_F(ProgressTimerTest, ProgressToOnAnotherNodeLogsAndChangesNothing) {
    auto plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.5, 50));
    // The action lasts 30 frames, so a warning repeated on each step would push the count above
    // one.
    stepFrames(40);
    EXPECT_EQ(warningsAbout("not a progress timer"), 1u);
}

TEST_F(ProgressTimerTest, BarShowsThePartGivenByMidpointAndChangeRate) {
    struct Case {
        engine::Vec2 midpoint;
        engine::Vec2 rate;
        double percent;
        engine::Rect shown;
    };
    // The midpoint shares out the hidden length: at 25 percent, 150 of 200 units are hidden, so
    // midpoint x 1 starts the bar at 150.
    const std::vector<Case> cases{
        {{0, 0}, {1, 0}, 25, {0, 0, 50, 20}},      // fills from the left, empties towards it
        {{1, 0}, {1, 0}, 25, {150, 0, 50, 20}},    // fills from the right
        {{0, 0}, {0, 1}, 50, {0, 0, 200, 10}},     // fills upwards
        {{0.5, 0.5}, {1, 0}, 50, {50, 0, 100, 20}},  // grows from the middle
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 20}},
        {{0, 0}, {1, 0}, 250, {0, 0, 200, 20}},    // clamped to 100
        {{0, 0}, {1, 0}, -10, {0, 0, 0, 20}},      // clamped to 0
    };
    auto picture = engine::Node::create();
    picture->setContentSize({200, 20});
    auto bar = ProgressTimer::create(picture);
    bar->setType(ProgressTimer::Type::Bar);
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        EXPECT_EQ(bar->getBarRect(), c.shown) << "percent " << c.percent;
    }
}

}  // namespace
