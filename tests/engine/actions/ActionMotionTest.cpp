/*
 * Runs movement, scale, rotation, fade, skew and visibility actions on the fixture's node and
 * compares its state with values worked out by hand. Time advances through frames(n) at 60 frames
 * to the second, so frames(30) is the middle of a one-second action and the end of a half-second
 * one. Points along the way are compared with a small tolerance, while many end states must match
 * exactly. The larger tests are tables whose loop sets the fixture up again for each row, runs the
 * row's action and then checks the node. The last tests cover reverse(), for actions that can be
 * undone and for those that throw ScriptError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Random.h"
#include "engine/ScriptError.h"
#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OvalMove.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Shake.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewBy.h"
#include "engine/actions/SkewTo.h"

namespace engine::test {
namespace {

using ActionMotionTest = ActionTest;

// The tolerance is absolute and applies to each axis separately, so it suits the coordinates of
// tens to hundreds used here.
void expectNear(const Vec2& a, const Vec2& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// Several moveBy on one node add up, and so does movement from elsewhere (the
// carousel's plates stepped by hand while a dip runs on top).
TEST_F(ActionMotionTest, MoveByOffsetsAddUp) {
    node->setPosition(10, 10);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(1, {0, 50}));
    node->runAction(MoveBy::create(0.5, {0, -20}));
    frames(30);
    // Half-way the one-second moves have given half their offset and the half-second one all of
    // it: x = 10 + 50 = 60, y = 10 + 25 - 20 = 15.
    expectNear(node->getPosition(), {60, 15});
    node->setPosition(node->getPositionX(), node->getPositionY() + 1000);  // a hand step
    frames(30);
    // The hand step makes y 1015 and the second half of the upward move adds 25, giving 1040. A
    // moveBy that wrote start plus offset each frame would wipe out the 1000.
    EXPECT_EQ(node->getPosition(), (Vec2{110, 1040}));
}

TEST_F(ActionMotionTest, MoveByAloneEndsExactlyAtStartPlusOffset) {
    node->setPosition(0.1, 0.7);
    node->runAction(MoveBy::create(1, {0.2, -0.3}));
    frames(60);
    // The expected point is one single addition per axis, compared exactly, so rounding errors
    // gathered over sixty small steps are not accepted.
    EXPECT_EQ(node->getPosition(), (Vec2{0.1 + 0.2, 0.7 - 0.3}));
}

TEST_F(ActionMotionTest, MoveToEndsExactlyOnItsPoint) {
    node->setPosition(0.1, 0.1);
    node->runAction(MoveTo::create(0.5, {0.3, -7.7}));
    frames(30);
    // Compared with the literal target, because start + (target - start) can be off by a rounding
    // error.
    EXPECT_EQ(node->getPosition(), (Vec2{0.3, -7.7}));
}

// One row per action: the state half-way and at the end, from a known start.
struct MotionCase {
    const char* name;
    std::function<ActionPtr()> make;
    std::function<void(Node&)> start;
    // May be left null, and the loop then skips it. The other functions are called without a
    // check, so each row must supply them; calling an empty std::function throws.
    std::function<void(const Node&)> halfWay;
    std::function<void(const Node&)> atEnd;
};

// Rotations show why both states are checked. From 350 to 10 degrees the short way is +20, so the
// middle is 360, not wrapped to 0, and the end is exactly 10, not 370. Going the long way would
// pass through 180 and still end at 10.
TEST_F(ActionMotionTest, EachActionHalfWayAndAtTheEnd) {
    // Start function for the oval rows, whose positions come from the centre, radii and angle and
    // not from where the node stood. Half a lap from 0 degrees around (100, 100) with radius 50
    // gives x = 100 - 50 = 50.
    auto none = [](Node&) {};
    // In the jump rows the height is added to a straight line: with two arcs the node has landed
    // at half time, so only half of the offset (100, 20) is left, (50, 10). The bezier rows are
    // cubic, with weights 1/8, 3/8, 3/8, 1/8 in the middle: x = 37.5 + 12.5 = 50 and y = 37.5 +
    // 37.5 = 75. bezierBy takes its points relative to the start, so from (10, 10) the middle is
    // (60, 85).
    const MotionCase cases[] = {
        {"scaleTo uniform", [] { return ScaleTo::create(1, 3); }, [](Node& n) { n.setScale(1); },
         [](const Node& n) { EXPECT_NEAR(n.getScaleX(), 2, 1e-9); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 3);
             EXPECT_EQ(n.getScaleY(), 3);
         }},
        {"scaleTo per axis", [] { return ScaleTo::create(1, 2, 0.5); }, [](Node& n) { n.setScale(1); }, nullptr,
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 2);
             EXPECT_EQ(n.getScaleY(), 0.5);
         }},
        {"scaleBy multiplies", [] { return ScaleBy::create(1, 1.5, 0.5); }, [](Node& n) { n.setScale(2, 4); },
         [](const Node& n) { EXPECT_NEAR(n.getScaleX(), 2.5, 1e-9); },
         [](const Node& n) {
             // The factors multiply the starting scale of 2 and 4: 2 * 1.5 = 3 and 4 * 0.5 = 2.
             // Adding them would give 3.5 and 4.5.
             EXPECT_NEAR(n.getScaleX(), 3, 1e-12);
             EXPECT_NEAR(n.getScaleY(), 2, 1e-12);
         }},
        {"rotateBy clockwise positive", [] { return RotateBy::create(1, 90); }, [](Node& n) { n.setRotation(10); },
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 55, 1e-9); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 100); }},
        {"rotateTo the short way over 0", [] { return RotateTo::create(1, 10); }, [](Node& n) { n.setRotation(350); },
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 360, 1e-9); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 10); }},
        {"rotateTo the short way back", [] { return RotateTo::create(1, -90); }, [](Node& n) { n.setRotation(0); },
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), -45, 1e-9); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), -90); }},
        {"fadeTo", [] { return FadeTo::create(1, 55); }, [](Node& n) { n.setOpacity(255); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 155); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 55); }},
        {"fadeOut keeps the node visible", [] { return FadeOut::create(1); }, [](Node& n) { n.setOpacity(200); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 100); },
         [](const Node& n) {
             // Fading out changes opacity only; the visible flag has to be left alone, unlike with
             // Hide.
             EXPECT_EQ(n.getOpacity(), 0);
             EXPECT_TRUE(n.isVisible());
         }},
        {"fadeIn", [] { return FadeIn::create(1); }, [](Node& n) { n.setOpacity(0); }, nullptr,
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"skewTo", [] { return SkewTo::create(1, 20, -10); }, [](Node& n) { n.setSkewX(0); },
         [](const Node& n) { EXPECT_NEAR(n.getSkewX(), 10, 1e-9); },
         [](const Node& n) {
             EXPECT_EQ(n.getSkewX(), 20);
             EXPECT_EQ(n.getSkewY(), -10);
         }},
        {"skewBy", [] { return SkewBy::create(1, 20, -10); }, [](Node& n) {
             // A start other than 0 tells adding from setting: 5 + 20 = 25 and 5 - 10 = -5.
             n.setSkewX(5);
             n.setSkewY(5);
         },
         nullptr,
         [](const Node& n) {
             EXPECT_EQ(n.getSkewX(), 25);
             EXPECT_EQ(n.getSkewY(), -5);
         }},
        {"jumpBy one arc", [] { return JumpBy::create(1, {100, 0}, 40, 1); }, [](Node& n) { n.setPosition(0, 0); },
         [](const Node& n) { expectNear(n.getPosition(), {50, 40}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{100, 0})); }},
        {"jumpBy two arcs: landed half-way", [] { return JumpBy::create(1, {100, 20}, 40, 2); },
         [](Node& n) { n.setPosition(0, 0); }, [](const Node& n) { expectNear(n.getPosition(), {50, 10}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{100, 20})); }},
        {"jumpBy in place with a tiny height", [] { return JumpBy::create(1, {0, 0}, 0.06, 1); },
         [](Node& n) { n.setPosition(7, 7); }, [](const Node& n) { expectNear(n.getPosition(), {7, 7.06}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{7, 7})); }},
        {"jumpBy with a negative height dips", [] { return JumpBy::create(1, {0, 0}, -20, 1); },
         [](Node& n) { n.setPosition(0, 0); }, [](const Node& n) { expectNear(n.getPosition(), {0, -20}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{0, 0})); }},
        {"jumpTo", [] { return JumpTo::create(1, {30.3, -0.7}, 10, 3); }, [](Node& n) { n.setPosition(1, 1); },
         nullptr, [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{30.3, -0.7})); }},
        {"bezierTo", [] { return BezierTo::create(1, {0, 100}, {100, 100}, {100, 0}); },
         [](Node& n) { n.setPosition(0, 0); }, [](const Node& n) { expectNear(n.getPosition(), {50, 75}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{100, 0})); }},
        {"bezierBy", [] { return BezierBy::create(1, {0, 100}, {100, 100}, {100, 0}); },
         [](Node& n) { n.setPosition(10, 10); }, [](const Node& n) { expectNear(n.getPosition(), {60, 85}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{110, 10})); }},
        {"oval counter-clockwise from 0 degrees", [] { return OvalMove::create(1, {100, 100}, 50, 20, true, 0); },
         none, [](const Node& n) { expectNear(n.getPosition(), {50, 100}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), (Vec2{150, 100})); }},
        {"oval clockwise from 90 degrees", [] { return OvalMove::create(1, {0, 0}, 50, 20, false, 90); }, none,
         [](const Node& n) { expectNear(n.getPosition(), {0, -20}); },
         [](const Node& n) { expectNear(n.getPosition(), {0, 20}); }},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp once per test, so it is called again here to keep one row's end state
        // out of the next row.
        SetUp();
        c.start(*node);
        // The start state is set before the action runs, since relative actions build on it. The
        // handle is kept so that isDone() can be asked at the end.
        ActionPtr a = node->runAction(c.make());
        frames(30);
        if (c.halfWay) c.halfWay(*node);
        // 30 + 30 frames make one second, so each row in the table has to use a duration of 1 for
        // both checks to fall in the right place.
        frames(30);
        EXPECT_TRUE(a->isDone());
        c.atEnd(*node);
    }
}

TEST_F(ActionMotionTest, OvalIsOnTheEllipseFromTheFirstFrame) {
    node->setPosition(-500, -500);
    node->runAction(OvalMove::create(1, {100, 100}, 50, 20, true, 0));
    frames(1);
    // One frame of a one-second lap is 1/60 of the circle, 6 degrees. The node must already be
    // there after frame 1, with no glide from (-500, -500).
    const double a = 2 * std::numbers::pi / 60;
    expectNear(node->getPosition(), {100 + 50 * std::cos(a), 100 + 20 * std::sin(a)});
    // a quarter lap counter-clockwise goes up
    frames(14);
    // 1 + 14 = 15 frames are a quarter of the lap: at 90 degrees the cosine is 0 and the sine 1,
    // so y = 100 + 20.
    expectNear(node->getPosition(), {100, 120});
}

TEST_F(ActionMotionTest, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    // A fixed seed makes the random offsets the same on each run.
    Random::instance().seed(7);
    node->setPosition(200, 300);
    node->runAction(Shake::create(0.5, 6));
    bool moved = false;
    // The shake lasts 30 frames; the loop stops at 29 because the last one puts the node back.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        EXPECT_LE(std::fabs(node->getPositionX() - 200), 6);
        EXPECT_LE(std::fabs(node->getPositionY() - 300), 6);
        // The limits above would also hold for a node that never moved, so movement is recorded
        // separately.
        moved = moved || node->getPosition() != Vec2{200, 300};
    }
    EXPECT_TRUE(moved);
    frames(1);
    EXPECT_EQ(node->getPosition(), (Vec2{200, 300}));
}

TEST_F(ActionMotionTest, ShowHidePlaceTakeNoTime) {
    node->setVisible(true);
    ActionPtr seq = node->runAction(Sequence::create({Hide::create(), Place::create({3, 4})}));
    // One frame is enough for both steps, as neither takes time: the sequence runs on from Hide to
    // Place and is done.
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2{3, 4}));
    EXPECT_TRUE(seq->isDone());
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

// Running an action and then its reverse puts the node back where it was.
TEST_F(ActionMotionTest, ReverseUndoesTheAction) {
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
    };
    const Case cases[] = {
        {"moveBy", [] { return MoveBy::create(0.5, {30, -40}); }},
        {"scaleBy", [] { return ScaleBy::create(0.5, 2, 4); }},
        {"rotateBy", [] { return RotateBy::create(0.5, -75); }},
        {"skewBy", [] { return SkewBy::create(0.5, 12, 8); }},
        {"jumpBy", [] { return JumpBy::create(0.5, {50, 10}, 30, 2); }},
        {"bezierBy", [] { return BezierBy::create(0.5, {10, 40}, {40, 40}, {50, 0}); }},
        {"fadeOut", [] { return FadeOut::create(0.5); }},
        {"hide", [] { return Hide::create(); }},
        {"oval", [] { return OvalMove::create(0.5, {0, 0}, 10, 10, true, 45); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        node->setPosition(7, 9);
        node->setScale(1.5);
        node->setRotation(20);
        node->setOpacity(255);
        ActionPtr forward = c.make();
        // reverse() is called before forward has run, so no start state of the node has been
        // recorded at that point. For scaleBy the scale goes from 1.5 to (3, 6) and back by the
        // inverse factors 1/2 and 1/4.
        node->runAction(Sequence::create({forward, forward->reverse()}));
        // Two half-second actions take 60 frames; the extra one leaves room for rounding in the
        // summed time.
        frames(61);
        // The oval places the node around its own centre (0, 0), so it does not come back to (7,
        // 9); its other properties are still checked.
        if (std::string(c.name) != "oval") expectNear(node->getPosition(), {7, 9}, 1e-9);
        EXPECT_NEAR(node->getScaleX(), 1.5, 1e-12);
        EXPECT_NEAR(node->getScaleY(), 1.5, 1e-12);
        EXPECT_NEAR(node->getRotation(), 20, 1e-12);
        EXPECT_EQ(node->getSkewX(), 0);
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_TRUE(node->isVisible());
    }
}

TEST_F(ActionMotionTest, ReverseOfTheOvalGoesTheOtherWay) {
    auto ccw = OvalMove::create(1, {0, 0}, 10, 10, true, 0);
    node->runAction(ccw->reverse());
    frames(15);
    // A quarter lap clockwise from 0 degrees ends at the bottom, (0, -10); the unreversed action
    // would be at (0, 10).
    expectNear(node->getPosition(), {0, -10});
}

TEST_F(ActionMotionTest, ActionsWithoutAReverseSaySo) {
    // These three are given only an end value, which does not say where to go back to. The
    // exception comes from reverse() itself, before anything runs.
    EXPECT_THROW(MoveTo::create(1, {0, 0})->reverse(), ScriptError);
    EXPECT_THROW(ScaleTo::create(1, 2)->reverse(), ScriptError);
    EXPECT_THROW(FadeTo::create(1, 10)->reverse(), ScriptError);
    // Undoing a scale means dividing by its factor, which is impossible for 0, although ScaleBy
    // with other factors can be reversed.
    EXPECT_THROW(ScaleBy::create(1, 0)->reverse(), ScriptError);
    // A sequence can be reversed only if its steps can: MoveBy has a reverse, but Place makes the
    // whole call throw.
    EXPECT_THROW(Sequence::create({MoveBy::create(1, {1, 1}), Place::create({0, 0})})->reverse(), ScriptError);
}

}  // namespace
}  // namespace engine::test
