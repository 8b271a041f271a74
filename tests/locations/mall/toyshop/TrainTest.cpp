/*
 * Drives the toy train along its track and drops items on its carriages and on the two tunnel
 * mouths. The train's state is read from _status (1 running, 0 stopped), _dir (-1 left, 1 right)
 * and _isTouch, which is set while it brakes. Movement happens in frame steps, so positions are
 * compared with a margin of one step, kSpeed. Drops are mostly made by calling staticJudgeNode on
 * the target and looking at the item's parent afterwards. Two tests also leave and enter again to
 * see what the saved layout kept.
 */
#include <functional>
#include <string>

#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/S_carriage.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/node/S_train.h"
#include "locations/korvel_mall/app/toyshop/node/S_trainhole.h"

namespace {

using korvel_mall::toyshop::S_carriage;
using korvel_mall::toyshop::S_oceanUnder;
using korvel_mall::toyshop::S_train;
using korvel_mall::toyshop::S_trainhole;

class TrainTest : public toyshoptest::ToyshopTest {
protected:
    // These lookups run again on each call, so after leaving and entering they reach the nodes of
    // the new visit. The shop must have been entered, since the result is dereferenced at once.
    S_train& train() const { return *h.as<S_train>("S_train"); }
    S_carriage& carriage(int n) const { return *h.as<S_carriage>("S_carriage", n); }
    S_trainhole& tunnel(int n) const { return *h.as<S_trainhole>("S_trainhole", n); }
    // Calls the touch handler directly, so the train need not be in view.
    void tap() { train().onTouchBegan2(0, 0, {}); }
    // Steps frames until pred holds; false after `limit` seconds without.
    bool runUntil(const std::function<bool()>& pred, double limit) {
        // The condition is tested before a frame is stepped, so the run stops on the first frame
        // where it holds. That is what lets callers bound a position to within one step of a mark.
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (pred()) return true;
            h.frames(1);
        }
        return pred();
    }
    // The train is hidden and shown in two groups, this one and the rear below. The negated form
    // holds as soon as one of the three pieces is hidden, while a true result needs all three
    // visible.
    bool frontShown() const { return train()._parts[1]->isVisible() && train()._parts[2]->isVisible() && carriage(1).isVisible(); }
    bool rearShown() const { return train()._parts[4]->isVisible() && carriage(2).isVisible() && carriage(3).isVisible(); }
    // A later play of the same sound replaces an earlier one, so this gives the newest handle, or
    // 0 if the sound was not played.
    zk::SoundHandle lastPlay(const std::string& id) const {
        zk::SoundHandle out = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) out = e.handle;
        return out;
    }
};

TEST_F(TrainTest, ARunFrom3500GoesIntoTheLeftTunnelTurnsComesOutAndTurnsAgainOnTheRight) {
    enter();
    ASSERT_DOUBLE_EQ(train().getPositionX(), 3500);
    ASSERT_EQ(train()._carriages.size(), 3u);
    EXPECT_EQ(train()._carriages[0].lock().get(), &carriage(1));
    tap();
    EXPECT_EQ(train()._status, 1);
    EXPECT_EQ(train()._dir, -1);

    // Going left, the front vanishes on the first frame past kEnterLeft, so x lies at most one
    // step below the mark while the rear is still outside.
    ASSERT_TRUE(runUntil([&] { return !frontShown(); }, 10));
    EXPECT_LT(train().getPositionX(), S_train::kEnterLeft);
    EXPECT_GE(train().getPositionX(), S_train::kEnterLeft - S_train::kSpeed);
    EXPECT_TRUE(rearShown());
    // Taps are ignored in the tunnel.
    tap();
    EXPECT_EQ(train()._status, 1);

    // The turn mirrors the train, hence the negative scale, and swaps the groups: the front shows
    // again at once, and the rear stays hidden until the train has passed kLeaveLeft.
    ASSERT_TRUE(runUntil([&] { return train()._dir == 1; }, 3));
    EXPECT_DOUBLE_EQ(train().getPositionX(), S_train::kTurnLeftTo);
    EXPECT_LT(train().getScaleX(), 0);
    EXPECT_TRUE(frontShown());
    EXPECT_FALSE(rearShown());
    // Checks both sides of the pause: 0.05 s before its end the train has not moved, and a tap
    // still does nothing; 0.15 s after it, the train is under way.
    h.wait(S_train::kTurnPause - 0.05);
    EXPECT_DOUBLE_EQ(train().getPositionX(), S_train::kTurnLeftTo);
    tap();
    EXPECT_EQ(train()._status, 1);
    h.wait(0.2);
    EXPECT_GT(train().getPositionX(), S_train::kTurnLeftTo);

    ASSERT_TRUE(runUntil([&] { return rearShown(); }, 3));
    EXPECT_GT(train().getPositionX(), S_train::kLeaveLeft);
    EXPECT_FALSE(train()._isTouch);

    // At the right end there is no tunnel phase to wait through: both groups stay visible, and the
    // train is already heading back 0.3 s later.
    ASSERT_TRUE(runUntil([&] { return train()._dir == -1; }, 15));
    EXPECT_GT(train().getScaleX(), 0);
    EXPECT_TRUE(frontShown() && rearShown());
    const double x = train().getPositionX();
    EXPECT_LE(x, S_train::kTurnRightTo);
    EXPECT_GE(x, S_train::kTurnRightTo - S_train::kSpeed);
    h.wait(0.3);
    EXPECT_LT(train().getPositionX(), x);
}

TEST_F(TrainTest, TheRunningSoundLoopsByItsMarkAndStoppingPlaysItsEndAndBrakesAfterTheLastSave) {
    enter();
    tap();
    const zk::SoundHandle snd = lastPlay(S_train::kWorkSound);
    ASSERT_NE(snd, 0);
    EXPECT_EQ(train()._workSound, snd);
    // After 5.2 s the sound has passed the mark once and stands near 1.488 + (5.2 - 5.009) =
    // 1.679, hence the upper bound of 2.
    h.wait(5.2);
    // Past the mark at 5.009 s the sound went back to 1.488 s.
    EXPECT_TRUE(zk::sound().isPlaying(snd));
    EXPECT_LT(zk::sound().currentTime(snd), 2);
    EXPECT_GT(zk::sound().currentTime(snd), S_train::kLoopFrom);
    // Taken before the stopping tap. The train then slides kBrakeSlide further left, but the
    // layout keeps this x, so the next visit puts the train here and not where the slide ended.
    const double saved = train().getPositionX();
    tap();
    EXPECT_EQ(train()._status, 0);
    EXPECT_EQ(train()._workSound, 0);
    // Stopping jumps the sound to kLoopTo so that its closing part plays out. The train has
    // already dropped its handle, so the test follows the sound through its own copy.
    EXPECT_NEAR(zk::sound().currentTime(snd), S_train::kLoopTo, 1e-9);
    EXPECT_TRUE(train()._isTouch);
    // While the train brakes, _isTouch makes it ignore taps; otherwise this one would start it
    // again.
    tap();
    EXPECT_EQ(train()._status, 0);
    h.wait(0.45);
    EXPECT_FALSE(train()._isTouch);
    EXPECT_NEAR(train().getPositionX(), saved - S_train::kBrakeSlide, 1e-6);
    EXPECT_DOUBLE_EQ(train()._parts[1]->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(train()._parts[2]->getPositionY(), S_train::kCouplingY);
    EXPECT_TRUE(train()._isPartcileHide);
    // The closing part plays out and the sound ends.
    h.wait(2.1);
    EXPECT_FALSE(zk::sound().isPlaying(snd));

    reenter();
    EXPECT_NEAR(train().getPositionX(), saved, 1e-6);
    EXPECT_EQ(train()._dir, -1);
    EXPECT_GT(train().getScaleX(), 0);
    EXPECT_EQ(train()._status, 0);
}

TEST_F(TrainTest, ATapOnACarriageActsAsATapOnTheTrain) {
    enter();
    EXPECT_TRUE(carriage(2).onTouchBegan2(0, 0, {}));
    EXPECT_EQ(train()._status, 1);
    h.wait(0.5);
    EXPECT_TRUE(carriage(3).onTouchBegan2(0, 0, {}));
    EXPECT_EQ(train()._status, 0);
}

TEST_F(TrainTest, ACarriageTakesTenSmallItemsAndSendsOthersToTheFloorInFront) {
    enter();
    struct Case {
        const char* name;
        engine::Size size;  // own size; the carriage measures it at 0.8
        bool taken;
    };
    // The cases put the width limit from 88 up to just under 89, and a height of 61 is over its
    // limit: 110 * 0.8 = 88, 111.25 * 0.8 = 89, 76.25 * 0.8 = 61.
    const Case cases[] = {
        {"88 wide at 0.8", {110, 40}, true},
        {"89 wide at 0.8", {111.25, 40}, false},
        {"61 high at 0.8", {40, 76.25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* toy = itemAt(carriage(1), {50, 40}, c.size, "D_toy");
        carriage(1).staticJudgeNode(*toy);
        EXPECT_EQ(toy->getParent() == &carriage(1), c.taken);
        if (c.taken) {
            EXPECT_TRUE(toy->_ignoreDetect);
            EXPECT_NEAR(toy->getScaleX(), 0.8, 1e-9);
            const engine::Vec2 at = bottomIn(carriage(1), *toy);
            EXPECT_NEAR(at.x, carriage(1).getContentSize().width / 2, 1e-6);
        }
        // Empties the carriage again so that the items of earlier cases do not count towards its
        // capacity.
        toy->removeFromParent();
    }
    for (int i = 0; i < S_carriage::kCapacity; ++i) {
        common::DynamicNode* toy = itemAt(carriage(2), {50, 40}, {30, 30}, "D_toy");
        carriage(2).staticJudgeNode(*toy);
        ASSERT_EQ(toy->getParent(), &carriage(2)) << i;
    }
    // Same size and place as the ten before it, so only the full carriage can be the reason it is
    // turned away.
    common::DynamicNode* eleventh = itemAt(carriage(2), {50, 40}, {30, 30}, "D_toy");
    carriage(2).staticJudgeNode(*eleventh);
    EXPECT_NE(eleventh->getParent(), &carriage(2));
    // Taken out, an item is a drop target again.
    common::DynamicNode* first = nullptr;
    for (const auto& ch : carriage(2).getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(ch.get()); d && d->isItem()) first = d;
    ASSERT_NE(first, nullptr);
    carriage(2).nodeTouchBegan(*first);
    EXPECT_FALSE(first->_ignoreDetect);
}

TEST_F(TrainTest, TheRightTunnelHandsThingsToThePitTheLeftOneSetsThemDown) {
    enter();
    ASSERT_FALSE(tunnel(1).isRight());
    ASSERT_TRUE(tunnel(2).isRight());
    EXPECT_DOUBLE_EQ(tunnel(1)._size, S_trainhole::kSize);
    EXPECT_TRUE(tunnel(2).isFlippedX());
    EXPECT_TRUE(tunnel(1)._ignoreTouch);

    common::DynamicNode* toPit = itemAt(tunnel(2), {100, 100}, {40, 40}, "D_toy");
    tunnel(2).staticJudgeNode(*toPit);
    // The pit becomes the parent within the call itself, so no wait is needed here, unlike the
    // drops at the left tunnel, which are given a second to land.
    EXPECT_EQ(toPit->getParent(), h.as<S_oceanUnder>("S_oceanUnder"));

    // Just left of the left tunnel: straight down to the floor below it.
    common::DynamicNode* left = itemAt(tunnel(1), {-5, 100}, {40, 40}, "D_toy");
    // Measured in the root's units before the drop, because the item changes position on its way
    // down and only its x should survive.
    const double x = bottomIn(*h.root(), *left).x;
    tunnel(1).staticJudgeNode(*left);
    h.wait(1);
    EXPECT_EQ(left->getParent(), h.root());
    EXPECT_NEAR(bottomIn(*h.root(), *left).x, x, 1);

    // Over the tunnel: onto the track bed, 145 to 150 up.
    common::DynamicNode* over = itemAt(tunnel(1), {120, 100}, {40, 40}, "D_toy");
    tunnel(1).staticJudgeNode(*over);
    h.wait(1);
    EXPECT_EQ(over->getParent(), h.root());
    const double y = bottomIn(*h.root(), *over).y;
    EXPECT_GE(y, S_trainhole::kBedHeight + 5 - 1e-6);
    EXPECT_LE(y, S_trainhole::kBedHeight + 10 + 1e-6);
}

// The shop left while the train runs right (mirrored, its position its right end): it comes
// back facing left over the stretch of track it had reached, with the toy in its carriage.
TEST_F(TrainTest, LeftWhileRunningRightTheTrainComesBackOverTheSameStretchOfTrack) {
    enter();
    hideBar();
    show(carriage(1));
    common::DynamicNode* toy = itemAt(carriage(1), {44, -60}, {30, 30}, "D_toy");
    carry(*toy, carriage(1).convertToWorldSpace({44, 50}));
    ASSERT_EQ(toy->getParent(), &carriage(1));
    h.tap(reach(*train()._parts[1]));
    ASSERT_EQ(train()._status, 1);
    // The train starts at 3500 heading left, so x above 3800 with _dir 1 means it has been through
    // the left tunnel and come back past its start.
    ASSERT_TRUE(runUntil([&] { return train()._dir == 1 && train().getPositionX() > 3800; }, 25));
    ASSERT_LT(train().getScaleX(), 0);
    // While the train is mirrored its position is its right end, so the left end has to come from
    // the bounding box. Facing left again, the train has its position at its left end, which is
    // why the two are compared after the return.
    const double leftEnd = h.root()->convertToNodeSpace(train().getWorldBoundingBox().origin).x;
    const double rightEnd = leftEnd + train().getContentSize().width;
    h.leave();
    enter();

    EXPECT_EQ(train()._dir, -1);
    EXPECT_GT(train().getScaleX(), 0);
    EXPECT_NEAR(train().getPositionX(), leftEnd, S_train::kSpeed + 1e-6) << "it stands where its left end was";
    common::DynamicNode* again = nullptr;
    for (const auto& c : carriage(1).getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) again = d;
    ASSERT_NE(again, nullptr);
    // Turning the train round changes where the carriage lies within its length, so the toy's
    // centre is only required to fall between the two ends, give or take one step.
    const double toyX = h.root()->convertToNodeSpace(again->getWorldBoundingBox().center()).x;
    EXPECT_GT(toyX, leftEnd - S_train::kSpeed);
    EXPECT_LT(toyX, rightEnd + S_train::kSpeed) << "the toy comes back on that stretch of track";
}

}  // namespace
