/*
 * Seats characters on the swing in the ball pit and checks who is accepted, how rider and board
 * move, which sounds play and how it all comes to rest. A rider starts the motion through
 * staticJudgeNode and ends it through roleTouchBegan, while a tap through onTouchBegan2 runs a
 * push of fixed length that ends by itself. Both ways show in _isWork, which is true while the
 * swing is busy, so the tests wait out the stop before they use the swing again. The waits are
 * chosen to fall just before and just after an expected event.
 */
#include <string>

#include "ToyshopFixture.h"
#include "common/objects/RoleNode.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/node/S_swing.h"

namespace {

using korvel_mall::toyshop::S_oceanUnder;
using korvel_mall::toyshop::S_swing;

class SwingTest : public toyshoptest::ToyshopTest {
protected:
    S_oceanUnder& pit() const { return *h.as<S_oceanUnder>("S_oceanUnder"); }
    S_swing& swing() const { return *h.as<S_swing>("S_swing"); }
    // The cast gives null if the node made is not a RoleNode. The kind goes into the node's
    // parameters, and the hand angles tested below depend on it.
    common::RoleNode* roleAt(engine::Vec2 ref, const char* kind = "child") {
        return dynamic_cast<common::RoleNode*>(itemAt(swing(), ref, {40, 80}, "R_role", {{"name", "21"}, {"kind", kind}}));
    }
    // Gives a hand or the head of a character a toy to hold.
    common::DynamicNode* holdIn(common::RoleNode& role, int part) {
        // The toy is first made on the swing and then moved to the part. The shared pointer holds
        // it while it has no parent; after addChild the returned plain pointer stays valid through
        // the tree.
        common::DynamicNode* toy = itemAt(swing(), {0, 0}, {20, 20}, "D_toy");
        auto keep = toy->shared_from_this();
        toy->removeFromParent();
        role.partNode(part)->addChild(keep);
        keep->setPosition({0, 0});
        return toy;
    }
    engine::Vec2 boardRest() const { return {112, 33.8}; }
    // The middle of the visible world, in the world root's units.
    engine::Vec2 visibleMiddle() const {
        // Undoes the root's shift and scale. With the root at -2800 * s and a window W wide, the
        // result is 2800 + W / (2 * s). The y of 0 is a filler, as the caller compares x alone.
        const double half = engine::Director::instance().getWinSize().width / 2;
        return {(-h.root()->getPositionX() + half) / h.root()->getScaleX(), 0};
    }
};

TEST_F(SwingTest, OnlyACharacterInTheBandIsSeatedEverythingElseGoesBelowTheSwingIntoThePit) {
    enter();
    ASSERT_EQ(swing().getParent(), &pit());
    EXPECT_EQ(main()->_swing.lock().get(), &swing());
    // Its frame stands in the pit, at its natural size.
    int frames = 0;
    for (const auto& c : pit().getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(c.get()); s && s->getPictureName() == "toyshop/static/swing/frame.png") {
            ++frames;
            // The frame's scale has to cancel the pit's: in a pit at 0.8 it would need 1.25 to
            // show at its natural size.
            EXPECT_NEAR(s->getScaleX() * pit().getScaleX(), 1, 1e-9);
        }
    EXPECT_EQ(frames, 1);
    struct Case {
        const char* name;
        bool role;
        engine::Vec2 ref;
        bool seated;
        bool toPit;  // refused: into the pit, or (low at its front left) onto the floor
    };
    // The band's top lies between 119, which seats, and 120, which does not. The toy at {112, 60}
    // is refused where a character is seated, so the kind of thing decides there and not the
    // place.
    const Case cases[] = {
        {"a character over the board", true, {112, 60}, true, false},
        {"a character just under the top of the band", true, {112, 119}, true, false},
        {"a character at y 120", true, {112, 120}, false, true},
        {"a character left of the board", true, {-2, 60}, false, true},
        {"a character right of the board", true, {226, 60}, false, true},
        {"a character far below the board", true, {112, -200}, false, false},
        {"an item over the board", false, {112, 60}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* thing =
            c.role ? static_cast<common::DynamicNode*>(roleAt(c.ref)) : itemAt(swing(), c.ref, {40, 40}, "D_toy");
        ASSERT_NE(thing, nullptr);
        swing().staticJudgeNode(*thing);
        if (c.seated) {
            EXPECT_EQ(thing->getParent(), &swing());
            EXPECT_TRUE(swing()._isWork);
            EXPECT_TRUE(thing->_ignoreDetect);
            // Picking the rider up stops the swing. Without this and the wait after it, _isWork
            // would still be true when the next case is judged.
            swing().roleTouchBegan(*thing);
            h.wait(0.5);
            EXPECT_FALSE(swing()._isWork);
        } else {
            // Refused things go on below the swing to the pit's rule.
            EXPECT_NE(thing->getParent(), &swing());
            EXPECT_EQ(thing->getParent() == &pit(), c.toPit);
            EXPECT_FALSE(swing()._isWork);
        }
        thing->removeFromParent();
    }
}

TEST_F(SwingTest, ASecondCharacterWhileOneSwingsGoesToThePit) {
    enter();
    common::RoleNode* first = roleAt({112, 60});
    swing().staticJudgeNode(*first);
    common::RoleNode* second = roleAt({112, 60});
    swing().staticJudgeNode(*second);
    EXPECT_EQ(first->getParent(), &swing());
    EXPECT_EQ(second->getParent(), &pit());
    // Both are children of the pit here, so their bottoms are measured against the same parent.
    EXPECT_LT(second->getBottomY(), swing().getBottomY());
}

TEST_F(SwingTest, TheSeatedCharacterRaisesItsHandsByItsKindAndDropsWhatTheyHold) {
    enter();
    struct Case {
        const char* kind;
        double angle;
    };
    for (const Case c : {Case{"child", 40}, Case{"kz", 35}, Case{"adult", 10}, Case{"capsule", 0}}) {
        SCOPED_TRACE(c.kind);
        common::RoleNode* role = roleAt({112, 60}, c.kind);
        common::DynamicNode* held = holdIn(*role, common::RoleNode::kLeftHandPart);
        swing().staticJudgeNode(*role);
        EXPECT_NE(held->getParent(), role->partNode(common::RoleNode::kLeftHandPart));
        // The hands have not moved at 0.1 s and are fully raised at 0.25 s, so the two checks
        // enclose the whole raise.
        h.wait(0.1);
        EXPECT_DOUBLE_EQ(role->partNode(common::RoleNode::kLeftHandPart)->getRotation(), 0);
        h.wait(0.15);
        // Each hand turns against its side.
        EXPECT_DOUBLE_EQ(role->partNode(common::RoleNode::kLeftHandPart)->getRotation(), c.angle);
        // For the capsule this compares with -0.0, which EXPECT_DOUBLE_EQ treats as equal to 0.
        EXPECT_DOUBLE_EQ(role->partNode(common::RoleNode::kRightHandPart)->getRotation(), -c.angle);
        swing().roleTouchBegan(*role);
        role->removeFromParent();
        h.wait(0.4);
    }
}

TEST_F(SwingTest, ARiderSwingsWithACreakEveryCycleUntilPickedUpThenTheBoardRestsWithin0_3s) {
    enter();
    // Scrolls the world so that the sound area's centre is compared with a view that has been
    // moved.
    h.root()->setPositionX(-2800 * h.root()->getScaleX());
    common::RoleNode* role = roleAt({112, 60});
    swing().staticJudgeNode(*role);
    // The first creak comes at the top of the first swing, 0.21 + 1.02 s in.
    h.wait(1.2);
    EXPECT_EQ(plays(S_swing::kCreakSound), 0);
    h.wait(0.1);
    EXPECT_EQ(plays(S_swing::kCreakSound), 1);
    EXPECT_NEAR(zk::sound().soundAreaCenter().x, visibleMiddle().x, 1e-6);
    EXPECT_NE(swing()._board->getPosition(), boardRest());
    // The first creak is due at 1.23 s and the checks so far fell at 1.2 and 1.3 s. This wait ends
    // at 1.2 s plus one cycle, 0.03 s before the second creak, and the next one ends 0.17 s after
    // it.
    h.wait(S_swing::kCycle - 0.1);
    EXPECT_EQ(plays(S_swing::kCreakSound), 1);
    h.wait(0.2);
    EXPECT_EQ(plays(S_swing::kCreakSound), 2);
    EXPECT_TRUE(swing()._updateAct);

    swing().roleTouchBegan(*role);
    EXPECT_FALSE(zk::sound().isPlaying(swing()._workSnd));
    h.wait(S_swing::kStopTime + 0.05);
    EXPECT_EQ(swing()._board->getPosition(), boardRest());
    EXPECT_DOUBLE_EQ(swing()._board->getScaleX(), 1);
    EXPECT_FALSE(swing()._isWork);
    EXPECT_FALSE(swing()._updateAct);
    EXPECT_FALSE(role->_ignoreDetect);
}

TEST_F(SwingTest, ATapGivesThreePushesIn3_36sAndIgnoresFurtherTaps) {
    enter();
    EXPECT_FALSE(swing().onTouchBegan2(0, 0, {}));
    EXPECT_TRUE(swing()._isWork);
    h.wait(1);
    swing().onTouchBegan2(0, 0, {});
    // The checks fall at 3.3 and 3.4 s, on either side of 3.36. Had the tap at 1 s started the
    // pushes anew, the swing would still be busy until 4.36 s.
    h.wait(2.3);
    EXPECT_TRUE(swing()._isWork);
    h.wait(0.1);
    EXPECT_FALSE(swing()._isWork);
    EXPECT_EQ(swing()._board->getPosition(), boardRest());
    EXPECT_EQ(swing()._board->getNumberOfRunningActions(), 0u);
    // One sound covers all three pushes, and the ignored tap adds none.
    EXPECT_EQ(plays(S_swing::kPushSound), 1);
    // The ropes were drawn to the board's joins and keep their fixed tops.
    ASSERT_TRUE(swing()._drawEndP[0]);
    EXPECT_DOUBLE_EQ(swing()._drawEndP[0]->y, S_swing::kRopeTop);
}

TEST_F(SwingTest, ARiderLeftOnTheSwingSwingsAtOnceAfterReentering) {
    enter();
    common::RoleNode* role = roleAt({112, 60});
    swing().staticJudgeNode(*role);
    h.wait(1);
    reenter();
    common::RoleNode* again = nullptr;
    // The rider from before is not reused: the node is searched for again among the children of
    // the swing that swing() now finds.
    for (const auto& c : swing().getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) again = r;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(swing()._isWork);
    EXPECT_TRUE(swing()._riderSwing._workAction);
    // Rider and board are moved by separate swing objects, so both must be running for the two to
    // move together.
    EXPECT_TRUE(swing()._boardSwing._workAction);
}

}  // namespace
