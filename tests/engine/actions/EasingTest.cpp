/*
 * Checks easing curves at two levels. The plain tests ask an Easing for its value at a time t from
 * 0 to 1 and need no director, while the EaseTest cases wrap moves in Ease and step the clock, so
 * node positions show the eased progress. After n frames an action started before frame 1 has run
 * n/60 s, which turns frame counts into the t of the curve. Inner times are compared with a
 * tolerance, but the ends of a curve must be exact.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Easing.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace engine::test {
namespace {

using Curve = Easing::Curve;

// One row of the value table. The rate is an exponent for In, Out and InOut and a period for
// ElasticOut; the sine, back and linear rows leave it at 0.
struct EasingValue {
    Curve curve;
    double rate;  // 0 = the curve's default
    double t;
    double expected;
};

TEST(EasingTest, ValuesOfEachCurve) {
    // The power rows can be worked by hand: In is t^rate (0.5^3 = 0.125), Out is t^(1/rate)
    // (0.03125^(1/5) = 0.5), and InOut joins two halves, 0.5 * (2 * 0.25)^2 = 0.125 and its mirror
    // 1 - 0.125 = 0.875. The back rows leave the range 0 to 1 on purpose, so a caller must not
    // clamp the result.
    const EasingValue table[] = {
        {Curve::Linear, 0, 0.3, 0.3},
        {Curve::SineIn, 0, 0.5, 0.29289321881345254},
        {Curve::SineOut, 0, 0.5, 0.70710678118654757},
        {Curve::SineInOut, 0, 0.25, 0.14644660940672624},
        {Curve::SineInOut, 0, 0.5, 0.5},
        {Curve::BackIn, 0, 0.5, -0.0876975},
        {Curve::BackIn, 0, 0.2, -0.04645056},
        {Curve::BackOut, 0, 0.5, 1.0876975},
        {Curve::BackOut, 0, 0.8, 1.04645056},
        {Curve::ElasticOut, 0, 0.5, 1.015625},       // period 0.3
        {Curve::ElasticOut, 2, 0.25, 0.875},         // period 2
        {Curve::ElasticOut, 2, 0.5, 1.0},
        {Curve::In, 0, 0.5, 0.25},                   // rate 2
        {Curve::In, 1, 0.5, 0.5},
        {Curve::In, 3, 0.5, 0.125},
        {Curve::Out, 2, 0.25, 0.5},
        {Curve::Out, 5, 0.03125, 0.5},
        {Curve::Out, 1, 0.7, 0.7},
        {Curve::InOut, 2, 0.25, 0.125},
        {Curve::InOut, 2, 0.75, 0.875},
        {Curve::InOut, 0.3, 0.25, 0.40612619817811774},
        {Curve::InOut, 0.3, 0.75, 0.59387380182188226},
    };
    for (const EasingValue& v : table) {
        SCOPED_TRACE(::testing::Message() << "curve " << static_cast<int>(v.curve) << " rate " << v.rate << " t "
                                          << v.t);
        EXPECT_NEAR(Easing(v.curve, v.rate).apply(v.t), v.expected, 1e-7);
    }
}

// Equality is exact here because a move lands on its target only if the last progress is exactly
// 1. A formula alone may miss it: the usual damped sine with period 0.3 gives 1 + 2^-10 * 0.5,
// about 1.0005, at t = 1.
TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Curve c : {Curve::Linear, Curve::SineIn, Curve::SineOut, Curve::SineInOut, Curve::BackIn, Curve::BackOut,
                    Curve::ElasticOut, Curve::In, Curve::Out, Curve::InOut}) {
        for (double rate : {0.0, 0.3, 2.0, 5.0}) {
            for (Easing e : {Easing(c, rate), Easing(c, rate).mirrored()}) {
                EXPECT_EQ(e.apply(0), 0.0);
                EXPECT_EQ(e.apply(1), 1.0);
            }
        }
    }
}

// Letter case is ignored but spaces are not, so "sine In" finds nothing. Linear is a curve without
// a name: looking up "linear" gives nullopt, as an unknown name does.
TEST(EasingTest, NamesInAnyCase) {
    struct Name {
        const char* name;
        std::optional<Curve> curve;
    };
    const Name names[] = {
        {"sineIn", Curve::SineIn},       {"sinein", Curve::SineIn},         {"SINEIN", Curve::SineIn},
        {"sineOut", Curve::SineOut},     {"sineInOut", Curve::SineInOut},   {"backIn", Curve::BackIn},
        {"backOut", Curve::BackOut},     {"backout", Curve::BackOut},       {"elasticOut", Curve::ElasticOut},
        {"in", Curve::In},               {"In", Curve::In},                 {"out", Curve::Out},
        {"inOut", Curve::InOut},         {"inout", Curve::InOut},           {"bounceOut", std::nullopt},
        {"", std::nullopt},              {"sine In", std::nullopt},         {"linear", std::nullopt},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(Easing::curveByName(n.name), n.curve);
    }
}

// rate() returns the rate in use, not the one passed in. NaN needs its own row because every
// ordered comparison with it is false, so a test such as rate <= 0 would let it through.
TEST(EasingTest, BadRateTakesTheDefault) {
    EXPECT_EQ(Easing(Curve::In, -1).rate(), 2);
    EXPECT_EQ(Easing(Curve::In, 0).rate(), 2);
    EXPECT_EQ(Easing(Curve::ElasticOut, std::numeric_limits<double>::quiet_NaN()).rate(), 0.3);
}

// Mirroring turns f(t) into 1 - f(1 - t), which makes an in curve its out curve: BackIn is
// -0.0876975 at 0.5, so its mirror is 1.0876975 there. Mirroring twice gives the first curve back,
// up to rounding.
TEST(EasingTest, MirrorPlaysTheCurveBackwards) {
    Easing in(Curve::SineIn);
    Easing out(Curve::SineOut);
    Easing backIn(Curve::BackIn);
    Easing backOut(Curve::BackOut);
    for (double t : {0.1, 0.25, 0.5, 0.9}) {
        EXPECT_NEAR(in.mirrored().apply(t), out.apply(t), 1e-12);
        EXPECT_NEAR(backIn.mirrored().apply(t), backOut.apply(t), 1e-12);
        EXPECT_NEAR(in.mirrored().mirrored().apply(t), in.apply(t), 1e-12);
    }
}

using EaseTest = ActionTest;

TEST_F(EaseTest, EasedMoveFollowsTheCurveAndEndsExactly) {
    node->setPosition(0, 0);
    node->runAction(Ease::create(MoveTo::create(1, {100, 0}), Easing(Curve::In, 2)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-9);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseTest, BackOutOvershootsOnTheWayAndLandsOnTheTarget) {
    node->setPosition(0, 0);
    node->runAction(Ease::create(MoveBy::create(1, {100, 0}), Easing(Curve::BackOut)));
    double highest = 0;
    // Stops one frame short of the end, so the peak is taken from the way there. The curve tops
    // out near 1.1 at about t = 0.58, so x reaches roughly 110 around frame 35.
    for (int i = 0; i < 59; ++i) {
        frames(1);
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 105);
    frames(1);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(EaseTest, ReverseRetracesTheEasedPathBackwards) {
    node->setPosition(0, 0);
    auto forward = Ease::create(MoveBy::create(1, {100, 0}), Easing(Curve::In, 2));
    // The way back must use the mirrored curve to pass the same places. At 0.75 s into it the
    // mirror gives 1 - 0.25^2 = 0.9375, so x is 100 - 93.75 = 6.25; the unmirrored curve would
    // give 0.5625 and leave x at 43.75.
    node->runAction(Sequence::create({forward, forward->reverse()}));
    frames(15);
    const double quarter = node->getPositionX();  // 100 * 0.25^2
    EXPECT_NEAR(quarter, 6.25, 1e-9);
    frames(45 + 45);  // three quarters into the way back
    EXPECT_NEAR(node->getPositionX(), quarter, 1e-9);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-9);
}

// A container under an easing runs by progress: the eased time picks the step.
TEST_F(EaseTest, EasedSequenceRunsItsStepsAtTheEasedTime) {
    node->setPosition(0, 0);
    node->runAction(Ease::create(Sequence::create({MoveBy::create(0.5, {100, 0}), MoveBy::create(0.5, {0, 100})}),
                                 Easing(Curve::In, 2)));
    frames(30);  // eased 0.25 of 1 s: half of the first move
    EXPECT_NEAR(node->getPositionX(), 50, 1e-6);
    EXPECT_EQ(node->getPositionY(), 0);
    // Eased time passes 0.5 on frame 43 (0.717^2 = 0.514), between two frames, so the first move
    // must still be brought to its full 100 before the second one starts.
    frames(30);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
}

}  // namespace
}  // namespace engine::test
