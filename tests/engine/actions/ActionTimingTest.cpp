#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace engine::test {
namespace {

using ActionTimingTest = ActionTest;

// An action of d seconds started before frame 1 ends on frame round(d * 60), and not a
// frame earlier: sums of 1/60 s steps must not fall short of the duration.
TEST_F(ActionTimingTest, IntervalEndsOnItsExactFrame) {
    struct Case {
        double seconds;
        int lastFrame;
    };
    const Case cases[] = {{1.0, 60}, {0.5, 30}, {0.25, 15}, {1.0 / 60, 1}, {0.1, 6}, {2.0 / 3, 40}, {0, 1}, {10, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SetUp();
        node->setPosition(0, 0);
        ActionPtr move = node->runAction(MoveTo::create(c.seconds, {600, 0}));
        frames(c.lastFrame - 1);
        if (c.lastFrame > 1) {
            EXPECT_LT(node->getPositionX(), 600);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        }
        frames(1);
        EXPECT_EQ(node->getPositionX(), 600);
        EXPECT_TRUE(move->isDone());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTimingTest, OneSecondMoveIsHalfWayOnFrame30) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1, {120, -60}));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-9);
    EXPECT_NEAR(node->getPositionY(), -30, 1e-9);
}

// 59 steps of (call, wait 1/60 s): call k is due at (k - 1)/60 s, so the calls due at 0
// and at 1/60 s both fall in frame 1, then one a frame; the last wait ends on frame 59.
TEST_F(ActionTimingTest, RunOfSixtiethStepsCallsOnTheirDueFrames) {
    std::vector<std::uint64_t> calledOn;
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 59; ++i) {
        steps.push_back(CallFunc::create([&] { calledOn.push_back(frame()); }));
        steps.push_back(DelayTime::create(1.0 / 60));
    }
    ActionPtr seq = node->runAction(Sequence::create(steps));
    frames(58);
    EXPECT_FALSE(seq->isDone());
    frames(1);
    EXPECT_TRUE(seq->isDone());
    ASSERT_EQ(calledOn.size(), 59u);
    EXPECT_EQ(calledOn[0], 1u);
    for (std::size_t i = 1; i < calledOn.size(); ++i) EXPECT_EQ(calledOn[i], i);
}

// A step that ends inside a frame hands the rest of the frame to the next step.
TEST_F(ActionTimingTest, LeftoverTimeGoesToTheNextStep) {
    node->setPosition(0, 0);
    // 0.04 s ends 0.01 s into frame 3; the move then has 0.01 of its 0.1 s on frame 3.
    node->runAction(Sequence::create({DelayTime::create(0.04), MoveBy::create(0.1, {100, 0})}));
    frames(2);
    EXPECT_EQ(node->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-6);
    // 0.04 + 0.1 = 0.14 s ends on frame 9 (0.15 s), not frame 10.
    frames(5);
    EXPECT_LT(node->getPositionX(), 100);
    frames(1);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTimingTest, DelayedCallRunsOnTheFrameItsDelayEnds) {
    struct Case {
        double delay;
        std::uint64_t frame;
    };
    for (const Case& c : {Case{0.5, 30}, Case{1.0 / 60, 1}, Case{0, 1}, Case{0.51, 31}, Case{2, 120}}) {
        SCOPED_TRACE(c.delay);
        SetUp();
        std::uint64_t calledOn = 0;
        node->runAction(Sequence::create({DelayTime::create(c.delay), CallFunc::create([&] { calledOn = frame(); })}));
        frames(200);
        EXPECT_EQ(calledOn, c.frame);
    }
}

// An action started while the frame's actions run takes its first step next frame, so
// an action started at time t ends at t + duration.
TEST_F(ActionTimingTest, ActionStartedDuringAFrameFirstStepsNextFrame) {
    auto other = Node::create();
    scene->addChild(other);
    other->setPosition(0, 0);
    node->runAction(Sequence::create({DelayTime::create(0.05), CallFunc::create([&] {
                                          other->runAction(MoveBy::create(2.0 / 60, {60, 0}));
                                      })}));
    frames(3);  // the call runs on frame 3
    EXPECT_EQ(other->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-9);
    frames(1);
    EXPECT_EQ(other->getPositionX(), 60);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatRunsItsBodyTheGivenTimesBackToBack) {
    node->setPosition(0, 0);
    int calls = 0;
    ActionPtr rep = node->runAction(
        Repeat::create(Sequence::create({MoveBy::create(0.25, {10, 0}), CallFunc::create([&] { ++calls; })}), 3));
    frames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 10);
    frames(29);
    EXPECT_EQ(calls, 2);
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(rep->isDone());
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionTimingTest, ForeverRepeatKeepsGoingAndZeroLengthBodyRunsOncePerFrame) {
    int calls = 0;
    ActionPtr rep = node->runAction(Repeat::forever(CallFunc::create([&] { ++calls; })));
    frames(10);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(rep->isDone());
    EXPECT_EQ(rep->getDuration(), kForever);
}

TEST_F(ActionTimingTest, SpawnEndsWithItsLongestMember) {
    node->setPosition(0, 0);
    ActionPtr spawn =
        node->runAction(Spawn::create({MoveBy::create(0.5, {50, 0}), MoveBy::create(1, {0, 100})}));
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 1);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 50);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-9);
    EXPECT_FALSE(spawn->isDone());
    frames(30);
    EXPECT_TRUE(spawn->isDone());
    EXPECT_EQ(node->getPosition(), (Vec2{50, 100}));
}

// Trees of the shapes the locations run (a sliding, fading block that calls back at its
// end; a spark that hides, calls, shows, swells and spins, twice), stepped frame by frame:
// after every frame the node's place, opacity, scale, turn and visibility, and the frames
// the calls came in, are those of the tree's timeline worked out by hand.
TEST_F(ActionTimingTest, ContainerTreesKeepTheirTimelineFrameByFrame) {
    struct State {
        double x, scale, rotation;
        int opacity;
        bool visible;
    };
    struct Case {
        std::string name;
        std::function<ActionPtr(std::function<void()>)> tree;  // given the call to put in it
        int frames;
        std::function<State(int)> at;  // the state after frame f
        std::vector<std::uint64_t> calls;
    };
    auto clamp01 = [](double v) { return std::clamp(v, 0.0, 1.0); };
    const Case cases[] = {
        {"block",
         [](std::function<void()> call) {
             return Sequence::create({Spawn::create({MoveBy::create(0.5, {60, 0}), FadeTo::create(0.25, 100)}),
                                      FadeOut::create(0.25), CallFunc::create(std::move(call))});
         },
         50,
         [&](int f) {
             const double t = f / 60.0;
             int opacity = 0;
             if (f < 15) opacity = static_cast<int>(std::lround(255 - 155 * t / 0.25));
             else if (f <= 30) opacity = 100;
             else if (f < 45) opacity = static_cast<int>(std::lround(100 * (1 - (t - 0.5) / 0.25)));
             return State{60 * clamp01(t / 0.5), 1, 0, opacity, true};
         },
         {45}},
        {"spark",
         [](std::function<void()> call) {
             return Repeat::create(Sequence::create({Hide::create(), CallFunc::create(std::move(call)), Show::create(),
                                                     ScaleTo::create(0.25, 2),
                                                     Spawn::create({ScaleTo::create(0.25, 1), RotateBy::create(0.5, 90)})}),
                                   2);
         },
         100,
         [&](int f) {
             // A pass lasts 45 frames; the second one's instant steps come in the frame after
             // the first ends (the first ended with no time left over).
             const int pass = f <= 45 ? 0 : 1;
             const int g = std::min(f - 45 * pass, 45);
             const double scale = g <= 15 ? 1 + g / 15.0 : 2 - clamp01((g - 15) / 15.0);
             return State{0, scale, 90.0 * pass + 90 * clamp01((g - 15) / 30.0), 255, true};
         },
         {1, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        node->setPosition(0, 0);
        std::vector<std::uint64_t> calls;
        node->runAction(c.tree([&] { calls.push_back(frame()); }));
        for (int f = 1; f <= c.frames; ++f) {
            frames(1);
            SCOPED_TRACE("frame " + std::to_string(f));
            const State want = c.at(f);
            EXPECT_NEAR(node->getPositionX(), want.x, 1e-9);
            EXPECT_NEAR(node->getScaleX(), want.scale, 1e-9);
            EXPECT_NEAR(node->getRotation(), want.rotation, 1e-9);
            EXPECT_EQ(node->getOpacity(), want.opacity);
            EXPECT_EQ(node->isVisible(), want.visible);
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(running(), 0u);
    }
}

}  // namespace
}  // namespace engine::test
