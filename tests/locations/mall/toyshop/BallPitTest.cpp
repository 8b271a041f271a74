/*
 * Exercises the ball pit both by calling its touch methods with computed points and by sending
 * finger events through the harness, then reads ball flags, sprite positions and the sound log.
 * touchPoint turns a line and a column into pit coordinates; rectBallMove takes these directly,
 * while the onTouch methods get them converted to world space. Balls are numbered from 1, line
 * first. Hops, swings and settling take scene time, so the tests advance h before expecting a
 * result and let one case finish before starting the next.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/node/S_swing.h"

namespace {

using korvel_mall::toyshop::S_oceanUnder;
using BallSet = std::set<std::pair<int, int>>;

class BallPitTest : public toyshoptest::ToyshopTest {
protected:
    // Looks the pit up on each call, so after reenter() it gives the newly built one. enter() must
    // have run first, because the result is dereferenced.
    S_oceanUnder& pit() const { return *h.as<S_oceanUnder>("S_oceanUnder"); }
    // A point of the pit whose touch rule gives this line and k.
    static engine::Vec2 touchPoint(int line, int k) { return {29.0 * k + 60 - 8.0 * line + 14, 32.0 * line + 25 + 16}; }
    BallSet hopping() const {
        BallSet out;
        for (int i = 1; i <= S_oceanUnder::kLines; ++i)
            for (int j = 1; j <= S_oceanUnder::kPerLine; ++j)
                if (pit().ball(i, j)._isJumping) out.insert({i, j});
        return out;
    }
    static int ballSounds() {
        int n = 0;
        for (const char* id : S_oceanUnder::kBallSounds) n += plays(id);
        return n;
    }
    // The ball sounds started since event index `from`, in order.
    static std::vector<std::string> ballSoundsSince(std::size_t from) {
        // The start index comes from an earlier events().size(), so the log must not be reset
        // between taking it and calling this.
        std::vector<std::string> out;
        const auto& events = zk::sound().events();
        for (std::size_t i = from; i < events.size(); ++i)
            for (const char* id : S_oceanUnder::kBallSounds)
                if (events[i].type == zk::SoundEventType::Play && events[i].id == id) out.push_back(id);
        return out;
    }
    // Puts the pit on screen.
    void showPit() {
        // The 2500 is in the root's own units while its position is in its parent's, hence the
        // multiplication by the scale.
        h.root()->setPositionX(-2500 * h.root()->getScaleX());
        h.frames(2);
    }
};

TEST_F(BallPitTest, BallsLieNearTheirGridPointsAndAreDrawnAnewOnEveryBuild) {
    enter();
    EXPECT_DOUBLE_EQ(pit()._size, S_oceanUnder::kSize);
    EXPECT_EQ(pit().getContentSize(), (engine::Size{1000, 260}));
    EXPECT_EQ(main()->_oceanUnder.lock().get(), &pit());
    std::vector<engine::Vec2> first;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 30; ++j) {
            const auto& b = pit().ball(i, j);
            ASSERT_TRUE(b.sprite);
            EXPECT_EQ(b.sprite->getParent(), &pit());
            // Ball (1, 1) has its grid point at x = 30 + 60 - 8 = 82 and y = 32 + 25 = 57, and may
            // lie up to 10 away on each axis. Each further line shifts 8 to the left.
            EXPECT_LE(std::abs(b._pos.x - (30.0 * j + 60 - 8.0 * i)), 10) << i << "," << j;
            EXPECT_LE(std::abs(b._pos.y - (32.0 * i + 25)), 10) << i << "," << j;
            EXPECT_GE(b._color, 1);
            EXPECT_LE(b._color, 5);
            EXPECT_EQ(b.sprite->getPosition(), b._pos);
            // A lower ball gets a higher z order and so covers those behind it: y = 57 gives 443,
            // y = 217 gives 283.
            EXPECT_EQ(b.sprite->getLocalZOrder(), static_cast<int>(500 - b._pos.y));
            first.push_back(b._pos);
        }
    reenter();
    int same = 0;
    // The saved positions run line by line, 30 to a line, so ball (2, 1) is at index 30. A few of
    // the 180 may coincide by chance, hence a limit instead of zero.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 30; ++j) same += pit().ball(i, j)._pos == first[(i - 1) * 30 + (j - 1)];
    EXPECT_LT(same, 30);
}

TEST_F(BallPitTest, ATouchMakesTheBallsAroundItHopAndLandOnTheirRestPoints) {
    enter();
    struct Case {
        const char* name;
        int line, k;
        BallSet balls;
    };
    BallSet middle;
    for (int i = 2; i <= 4; ++i)
        for (int j = 9; j <= 11; ++j) middle.insert({i, j});
    const Case cases[] = {
        {"front left corner", 1, 1, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"the middle: nine balls", 3, 10, middle},
        {"right end", 1, 31, {{1, 30}, {2, 30}}},
        {"right of the last ball", 1, 32, {}},
        {"above the back line", 8, 10, {}},
        {"below the front line", -1, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = ballSounds();
        // The return value tells whether a ball was hit, and a hit plays one ball sound however
        // many balls hop.
        EXPECT_EQ(pit().rectBallMove(touchPoint(c.line, c.k)), !c.balls.empty());
        EXPECT_EQ(hopping(), c.balls);
        EXPECT_EQ(ballSounds() - before, c.balls.empty() ? 0 : 1);
        // The hops must be over before the next case, or their flags would show up in its set.
        h.wait(0.7);
        EXPECT_TRUE(hopping().empty());
        for (const auto& [i, j] : c.balls) EXPECT_EQ(pit().ball(i, j).sprite->getPosition(), pit().ball(i, j)._pos);
    }
}

TEST_F(BallPitTest, AHoppingBallIgnoresAnotherTouch) {
    enter();
    pit().rectBallMove(touchPoint(3, 10));
    h.wait(0.1);
    // Only the three new balls of the next column start; nine hop in all.
    pit().rectBallMove(touchPoint(3, 11));
    // The second touch covers columns 10 to 12, of which 10 and 11 are still hopping from the
    // first. Columns 9 to 12 on three lines make 12 flagged balls.
    EXPECT_EQ(hopping().size(), 12u);
}

TEST_F(BallPitTest, TouchesAtTheBackLeftShakeTheUmbrellaOnceAtATime) {
    enter();
    struct Case {
        const char* name;
        int line, k;
        bool swings;
    };
    const Case cases[] = {
        {"back left among the balls", 4, 5, true},
        {"above the balls at the back left", 8, 3, true},
        {"one column too far right", 4, 6, false},
        {"one line too low", 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = plays(S_oceanUnder::kUmbrellaSound);
        const int sounds = ballSounds();
        pit().rectBallMove(touchPoint(c.line, c.k));
        EXPECT_EQ(pit()._isSwing, c.swings);
        // Repeating the touch during the swing must not start the umbrella sound again, so the
        // count below covers both touches.
        pit().rectBallMove(touchPoint(c.line, c.k));
        EXPECT_EQ(plays(S_oceanUnder::kUmbrellaSound) - before, c.swings ? 1 : 0);
        // Above the balls the umbrella swings, but no ball hops and no ball sound plays.
        EXPECT_EQ(ballSounds() - sounds, c.line > 7 ? 0 : 1);
        h.wait(0.7);
        EXPECT_FALSE(pit()._isSwing);
        EXPECT_NEAR(pit()._umbrella->getRotation(), 0, 1e-9);
    }
}

TEST_F(BallPitTest, ATapPlaysOneBallSoundAndThenTheSettleSound) {
    enter();
    const engine::Vec2 at = pit().convertToWorldSpace(touchPoint(2, 10));
    EXPECT_FALSE(pit().onTouchBegan2(at.x, at.y, {}));
    EXPECT_EQ(plays(S_oceanUnder::kBallSounds[0]), 1);
    EXPECT_EQ(pit()._moveCnt, 2);
    h.wait(0.15);
    // The settle sound is pinned between two times: not yet heard at 0.15 s after the tap, heard
    // once by 0.25 s.
    EXPECT_EQ(plays(S_oceanUnder::kSettleSound), 0);
    h.wait(0.1);
    EXPECT_EQ(plays(S_oceanUnder::kSettleSound), 1);
    EXPECT_EQ(pit()._snd, 0);
}

TEST_F(BallPitTest, AStrokePlaysTheBallSoundsInTurnAndSettlesOnlyWhenLifted) {
    enter();
    const std::size_t from = zk::sound().events().size();
    // The finger sweeps along the middle line, a new column every frame, for one second.
    double lastStart = -1;
    double t = 0;
    for (int f = 0; f < 60; ++f) {
        // The column runs from 1 to 30 and wraps at frame 30, so the sweep crosses the pit twice
        // in the 60 frames.
        const engine::Vec2 at = pit().convertToWorldSpace(touchPoint(3, 1 + f % 30));
        const std::size_t n = ballSoundsSince(from).size();
        pit().onTouchMoved2(at.x, at.y, {});
        // Comparing the count before and after the call catches a sound started by this very move,
        // so t is its start time. The first sound has no predecessor, which lastStart = -1 marks.
        if (ballSoundsSince(from).size() > n) {
            if (lastStart >= 0) {
                EXPECT_GE(t - lastStart, S_oceanUnder::kSoundWindow - 1e-9);
            }
            lastStart = t;
        }
        h.frames(1);
        t += 1.0 / 60;
    }
    const std::vector<std::string> sounds = ballSoundsSince(from);
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_LE(sounds.size(), 5u);
    for (std::size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i], S_oceanUnder::kBallSounds[i % 3]) << i;
    EXPECT_EQ(plays(S_oceanUnder::kSettleSound), 0);
    EXPECT_TRUE(pit()._isMove);
    // Lifting the finger ends the stroke whatever the position passed; only then does the settle
    // sound become due.
    pit().onTouchEnded2(0, 0, {});
    EXPECT_FALSE(pit()._isMove);
    h.wait(0.25);
    EXPECT_EQ(plays(S_oceanUnder::kSettleSound), 1);
}

TEST_F(BallPitTest, AFingerStrokedOverThePitIsFollowedWhileTheWorldScrolls) {
    enter();
    showPit();
    const engine::Vec2 start = pit().convertToWorldSpace(touchPoint(3, 15));
    const double rootX = h.root()->getPositionX();
    h.down(start);
    h.frames(1);
    EXPECT_FALSE(hopping().empty());
    // Pressing alone makes balls hop but does not count as a stroke; _isMove is set only once the
    // finger moves.
    EXPECT_FALSE(pit()._isMove);
    h.move(start + engine::Vec2{-60, 0});
    h.frames(1);
    h.move(start + engine::Vec2{-120, 0});
    h.frames(1);
    EXPECT_TRUE(pit()._isMove);
    EXPECT_NE(h.root()->getPositionX(), rootX);
    h.up(start + engine::Vec2{-120, 0});
    h.frames(1);
    EXPECT_FALSE(pit()._isMove);
}

TEST_F(BallPitTest, WhereADroppedThingLands) {
    enter();
    struct Case {
        const char* name;
        engine::Vec2 ref;
        bool taken;
        engine::Vec2 at;  // its bottom centre in the pit when taken (x < 0: only y checked)
    };
    const engine::Size size{60, 60};
    // The thing's width in pit units: its 60 is divided by the pit's scale. Half of it keeps the
    // edges, not just the centre, inside the limits.
    const double w = 60 / S_oceanUnder::kSize;
    // At x = 700 the height decides: a drop at 120 is moved to 100, one at 160 stays. The high
    // drop ends at y = 240 with its right edge at 990 - 370 / 3, about 866.67.
    const Case cases[] = {
        {"low at the front left: the floor", {300, 20}, false, {}},
        {"low at the front right: into the pit", {900, 20}, true, {900, 64}},
        {"in the middle, where it was let go", {400, 150}, true, {400, 150}},
        {"against the left edge", {10, 150}, true, {40 + w / 2, 150}},
        {"high above: down to 240 and further left", {980, 400}, true, {990 - 370.0 / 3 - w / 2, 240}},
        {"behind the swing: moved forward to 100", {700, 120}, true, {700, 100}},
        {"right of the swing's band stays", {700, 160}, true, {700, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* toy = itemAt(pit(), c.ref, size, "D_toy");
        ASSERT_NE(toy, nullptr);
        // The call returns true even for the drop that ends on the floor, so only the parent
        // checked after the wait shows whether the pit took the thing.
        EXPECT_TRUE(pit().staticJudgeNode(*toy));
        h.wait(1);
        EXPECT_EQ(toy->getParent() == &pit(), c.taken);
        if (c.taken) {
            const engine::Vec2 at = bottomIn(pit(), *toy);
            EXPECT_NEAR(at.x, c.at.x, 0.01);
            EXPECT_NEAR(at.y, c.at.y, 0.01);
            EXPECT_LE(at.x + w / 2, 990.01);
        }
        toy->removeFromParent();
    }
    EXPECT_LE(990 - 370.0 / 3, 866.7);
}

TEST_F(BallPitTest, AToyDroppedIntoThePitLiesThereAfterReentering) {
    enter();
    showPit();
    common::DynamicNode* toy = itemAt(pit(), {500, 400}, {50, 50}, "D_toy");
    ASSERT_NE(toy, nullptr);
    h.frames(1);
    h.drag(h.centreOf(*toy), pit().convertToWorldSpace({500, 300}));
    h.wait(1);
    ASSERT_EQ(toy->getParent(), &pit());
    // Copied before reenter(), since the toy found afterwards is looked up afresh among the new
    // pit's children.
    const engine::Vec2 at = bottomIn(pit(), *toy);
    EXPECT_LE(at.y, 240.01);
    reenter();
    const common::DynamicNode* again = nullptr;
    for (const auto& c : pit().getChildren())
        if (auto* d = dynamic_cast<const common::DynamicNode*>(c.get()); d && d->typeName() == "D_toy") again = d;
    ASSERT_NE(again, nullptr);
    const engine::Vec2 now = bottomIn(pit(), *again);
    EXPECT_NEAR(now.x, at.x, 0.01);
    EXPECT_NEAR(now.y, at.y, 0.01);
}

TEST_F(BallPitTest, ThePreviewRunsAWaveFromLeftToRight) {
    enter();
    pit().guideAction(true);
    h.frames(1);
    EXPECT_TRUE(pit().ball(1, 2)._isJumping);
    EXPECT_FALSE(pit().ball(1, 29)._isJumping);
    h.wait(1.4);
    EXPECT_TRUE(pit().ball(1, 29)._isJumping);
    // 2 s in, the swing's empty board gets its three pushes.
    auto* swing = h.as<korvel_mall::toyshop::S_swing>("S_swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FALSE(swing->_isWork);
    // About 2.1 s have passed by now, enough for the first push only, hence one push sound.
    h.wait(0.7);
    EXPECT_TRUE(swing->_isWork);
    EXPECT_EQ(plays(korvel_mall::toyshop::S_swing::kPushSound), 1);
}

}  // namespace
