/*
 * Drives the park's ladder directly: characters and items are placed over it, handed to
 * staticJudgeNode, and then parent, rung, _isPlace and scale are read. The timed parts run through
 * h.wait, so a scale is checked only once its action has had time to end. The ladder is looked up
 * again after comeBack instead of keeping the earlier pointer.
 */
#include "ParkFixture.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_mermaidpark/app/park/node/S_ladder.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkLadderTest : public ParkTest {
protected:
    S_ladder* ladder() const { return h.as<S_ladder>("S_ladder"); }
    // Converts the bottom centre of n's world box into the units of piece, so the result compares
    // directly with a rung height whatever n's anchor is.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
    const engine::TouchEvent none{};
};

TEST_F(ParkLadderTest, ACharacterStandsOnTheUpperOrLowerRungAndStretchesTheLadder) {
    enter();
    S_ladder* l = ladder();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(main()->_ladder.lock().get(), l);
    // Held still, so that boxes on the screen read straight.
    l->stopAllActions();
    // Stopping the actions keeps the angle reached so far, and a tilt would distort the world
    // boxes used below.
    l->setRotation(0);
    const double w = l->getContentSize().width;
    struct Case {
        double y, rung;
    };
    // The two heights sit on either side of the border: 81 goes to the upper rung, 80 still to the
    // lower.
    for (const Case& c : {Case{81, S_ladder::kUpperRung}, Case{80, S_ladder::kLowerRung}}) {
        SCOPED_TRACE(c.y);
        auto* role = roleAt(*l, {w / 2, c.y}, "child");
        ASSERT_TRUE(l->staticJudgeNode(*role));
        EXPECT_EQ(role->getParent(), l);
        EXPECT_NEAR(bottomIn(*l, *role).y, c.rung, 1e-6);
        EXPECT_EQ(l->_isPlace, S_ladder::kTaken);
        // One at a time; items never stand on it: what it refuses goes on through the tree.
        auto* second = roleAt(*l, {w / 2, 50}, "child", "9");
        l->staticJudgeNode(*second);
        EXPECT_NE(second->getParent(), l);
        h.wait(0.4);
        EXPECT_NEAR(l->getScaleX(), 0.95 * l->_size, 1e-9);
        EXPECT_NEAR(l->getScaleY(), 1.05 * l->_size, 1e-9);
        // The pick-up frees the place within the call, while the scale needs the wait below to
        // return to _size.
        l->roleTouchBegan(*role);
        EXPECT_EQ(l->_isPlace, S_ladder::kFree);
        h.wait(0.3);
        EXPECT_NEAR(l->getScaleY(), l->_size, 1e-9);
        common::ZimoTool::instance().removeData(*role);
        role->removeFromParent(true);
    }
    auto* item = dropAt(*l, {w / 2, 50}, {30, 30});
    l->staticJudgeNode(*item);
    EXPECT_NE(item->getParent(), l);
    // The drop area is the left half of the ladder.
    const engine::Rect own = l->getWorldBoundingBox(), area = l->getInteractiveBox();
    EXPECT_DOUBLE_EQ(area.minX(), own.minX());
    EXPECT_DOUBLE_EQ(area.size.width, own.size.width / 2);
}

TEST_F(ParkLadderTest, TheStretchLastsUntilTheCharacterIsPickedUp) {
    enter();
    auto* role = roleAt(*ladder(), {ladder()->getContentSize().width / 2, 100}, "child");
    ASSERT_TRUE(ladder()->staticJudgeNode(*role));
    h.wait(0.5);
    comeBack();
    S_ladder* l = ladder();
    EXPECT_EQ(l->_isPlace, S_ladder::kTaken);
    EXPECT_EQ(l->_scaleNum, (engine::Vec2{0.95, 1.05}));
    EXPECT_NEAR(l->getScaleY(), 1.05 * l->_size, 1e-9);
}

TEST_F(ParkLadderTest, ATapBouncesItAndAShakeInTheMiddleLeavesItReadyForTaps) {
    enter();
    S_ladder* l = ladder();
    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));
    // A tap during the bounce is still answered with true but starts nothing new, so the sound
    // count stays at 1.
    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(S_ladder::kTapSound), 1);
    h.wait(0.15);
    // The shake has to clear _isTouch as it cuts the bounce short; otherwise the next tap would
    // count as a repeat and stay silent.
    l->flutterAction();  // the tree shakes during the bounce
    EXPECT_FALSE(l->_isTouch);
    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(S_ladder::kTapSound), 2);
    h.wait(0.5);
    EXPECT_FALSE(l->_isTouch);
    h.wait(2.5);
    EXPECT_NEAR(l->getSkewX(), 0, 1e-9);
    EXPECT_NE(l->getActionByTag(common::ActionFn::kSwayTag), nullptr);  // swaying again
}

}  // namespace
