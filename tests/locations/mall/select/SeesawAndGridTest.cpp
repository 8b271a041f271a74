/*
 * Drives the play corner's seesaw and hopscotch grid inside a running hub and reads back tilt,
 * seats, poses and sounds. The fixtures enter the sky garden floor, look up the piece and hand
 * things to it through staticJudgeNode, the same call that judges a drop. Time moves when a test
 * waits or steps frames, so the order of waits and checks is part of what is tested. After a
 * revisit the floor is built anew, and pointers to its pieces have to be fetched again. The table
 * of cells and legs runs without a hub, on static functions.
 */
#include <cmath>
#include <optional>
#include <string>

#include "PlayCornerFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/select/node/S_seesaw.h"
#include "locations/korvel_mall/app/select/node/S_toygrid.h"
#include "support/TouchPoint.h"

namespace {

using hubtest::PlayCornerTest;
using korvel_mall::S_seesaw;
using korvel_mall::S_toygrid;

// Keeps the seesaw of the current build in saw; a test that revisits must look it up again before
// using it.
class SeesawTest : public PlayCornerTest {
protected:
    void SetUp() override {
        PlayCornerTest::SetUp();
        saw = h.as<S_seesaw>("S_seesaw");
        ASSERT_NE(saw, nullptr);
    }
    // A thing dropped on a half of the board (0 left, 1 right): a character, or an item
    // of the given size.
    common::DynamicNode* drop(int half, std::optional<engine::Size> item = std::nullopt) {
        const engine::Vec2 at{half == 0 ? 80.0 : 260.0, 30};
        common::DynamicNode* thing = item ? itemAt(*saw, at, *item) : static_cast<common::DynamicNode*>(roleAt(*saw, at));
        // The verdict is not returned: callers look at seat() or the parent to learn where the
        // thing ended up. A null thing goes back unjudged for the caller to assert on.
        if (thing) saw->staticJudgeNode(*thing);
        return thing;
    }
    // Borrowed from the scene, which owns the piece.
    S_seesaw* saw = nullptr;
};

TEST_F(SeesawTest, TiltsFollowTheSeatsThings) {
    EXPECT_DOUBLE_EQ(saw->getRotation(), 5) << "built empty, it rests right end down";
    struct Case {
        const char* name;
        std::optional<engine::Size> left;   // nothing: a character (40 x 80)
        bool hasLeft;
        std::optional<engine::Size> right;
        bool hasRight;
        double angle;
    };
    // Negative angles put the left end down, positive ones the right. The 60 x 60 item is lower
    // than the 80 high character, yet it wins: its area is 3600 against 3200. The two mixed cases
    // swap sides, so a rule that favours one side or one kind of thing would fail.
    const Case cases[] = {
        {"a character on the left", std::nullopt, true, std::nullopt, false, -8},
        {"an item on the right", std::nullopt, false, engine::Size{30, 30}, true, 8},
        {"a character and a larger item", std::nullopt, true, engine::Size{60, 60}, true, 8},
        {"a larger item and a character", engine::Size{70, 70}, true, std::nullopt, true, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hasLeft) {
            ASSERT_NE(drop(0, c.left), nullptr);
        }
        // No wait separates the two drops, so the second one arrives before the first tilt has run
        // and the board must still settle by both things.
        if (c.hasRight) {
            ASSERT_NE(drop(1, c.right), nullptr);
        }
        h.wait(1);
        EXPECT_NEAR(saw->getRotation(), c.angle, 1e-6);
        // State 2 covers one seat taken as well as two; state 1 is the empty board.
        EXPECT_EQ(saw->_state, 2);
        // Everything off again before the next case.
        for (int i = 0; i < 2; ++i)
            if (common::DynamicNode* thing = saw->seat(i)) {
                // Characters and items are picked up through different calls. The board is told
                // first, while the thing is still its child, and then the node and its saved data
                // go, so that nothing is left for the next case.
                if (thing->isRole())
                    saw->roleTouchBegan(*thing);
                else
                    saw->nodeTouchBegan(*thing);
                common::ZimoTool::instance().removeData(*thing);
                thing->removeFromParent();
            }
        h.wait(1);
        EXPECT_EQ(saw->_state, 1);
    }
}

TEST_F(SeesawTest, ACharacterOnTheLeftTipsItWithAnOvershootAndLooksAmazed) {
    zk::sound().clearEvents();
    common::DynamicNode* kid = drop(0);
    ASSERT_EQ(saw->seat(0), kid);
    EXPECT_EQ(kid->getParent(), saw);
    EXPECT_EQ(kid->getLocalZOrder(), 500);
    EXPECT_EQ(plays(S_seesaw::kOneSound), 1);
    EXPECT_EQ(static_cast<common::RoleNode*>(kid)->_amazedCount, 1);
    EXPECT_NE(static_cast<common::RoleNode*>(kid)->_status, 1) << "it sits";
    // The tilt goes a tenth past its goal, a tenth short of it and then settles: 8 x 1.1 = 8.8, 8
    // x 0.9 = 7.2, then 8.
    const struct {
        double at;
        double angle;
    } line[] = {{0.2, -8.8}, {0.3, -7.2}, {0.4, -8}};
    double t = 0;
    for (const auto& r : line) {
        // Times in the table count from the drop, so the waits are the differences: 0.2, 0.1 and
        // 0.1 s.
        h.wait(r.at - t);
        t = r.at;
        EXPECT_NEAR(saw->getRotation(), r.angle, 0.1) << "at " << r.at;
    }
    // A second, larger thing on the right: both seats taken, the board tips right.
    zk::sound().clearEvents();
    // Area decides again: 6400 against the character's 3200, at the same height.
    common::DynamicNode* big = drop(1, engine::Size{80, 80});
    h.wait(1);
    EXPECT_EQ(saw->seat(1), big);
    EXPECT_NEAR(saw->getRotation(), 8, 1e-6);
    EXPECT_EQ(plays(S_seesaw::kTwoSound), 1);
    EXPECT_EQ(static_cast<common::RoleNode*>(kid)->_happyCount, 1);
}

// With equal things there is no heavier side, so the board first swings over to the other side and
// then rocks between -6 and 6 degrees.
TEST_F(SeesawTest, EqualThingsRockAndAnEmptiedBoardComesToRestLevel) {
    common::DynamicNode* a = drop(0, engine::Size{50, 50});
    h.wait(1);
    ASSERT_NEAR(saw->getRotation(), -8, 1e-6);
    common::DynamicNode* b = drop(1, engine::Size{50, 50});
    h.wait(0.2);
    EXPECT_NEAR(saw->getRotation(), 8, 0.1) << "it swings to the opposite of the last tilt";
    // Lets the first swing to 8 degrees pass; sampled too early, it would be taken for the top of
    // the rocking.
    h.wait(0.3);
    // Both start at 0, inside the expected range, so the samples can just widen them.
    double lowest = 0, highest = 0;
    for (int i = 0; i < 150; ++i) {
        h.frames(1);
        lowest = std::min(lowest, saw->getRotation());
        highest = std::max(highest, saw->getRotation());
    }
    EXPECT_NEAR(lowest, -6, 0.2);
    EXPECT_NEAR(highest, 6, 0.2);
    // Both taken off: the first leaves a tipped board, the last a level one.
    saw->nodeTouchBegan(*a);
    a->removeFromParent();
    h.wait(1);
    EXPECT_NEAR(saw->getRotation(), 8, 1e-6);
    zk::sound().clearEvents();
    saw->nodeTouchBegan(*b);
    b->removeFromParent();
    EXPECT_EQ(plays(S_seesaw::kPickSound), 1);
    // The emptied board swings through the opposite tilt before it levels out. It ends at 0, not
    // at the 5 degrees of a board built empty.
    h.wait(0.2);
    EXPECT_NEAR(saw->getRotation(), -8, 0.1);
    h.wait(0.35);
    EXPECT_NEAR(saw->getRotation(), 0, 1e-6);
    h.wait(1);
    EXPECT_NEAR(saw->getRotation(), 0, 1e-6) << "it stays level";
    EXPECT_EQ(saw->_state, 1);
}

TEST_F(SeesawTest, ATakenHalfSendsTheThingToTheFloorAndTapsWobbleOnlyTheEmptyBoard) {
    common::RoleNode* first = static_cast<common::RoleNode*>(drop(0));
    h.wait(1);
    zk::sound().clearEvents();
    // The half is chosen by where the thing is dropped, not by which seat is free.
    common::DynamicNode* cup = drop(0, engine::Size{30, 30});
    h.wait(1);
    EXPECT_NE(cup->getParent(), saw) << "seat 2 is free, but the cup was on the left";
    EXPECT_EQ(saw->seat(1), nullptr);
    // The events were cleared after the character sat down, so this one play belongs to the
    // refused cup's drop.
    EXPECT_EQ(plays(S_seesaw::kOneSound), 1);
    // A tap while someone sits does nothing.
    zk::sound().clearEvents();
    tap(*saw);
    EXPECT_EQ(plays(S_seesaw::kTapSound), 0);
    // The sitter is picked up: it stands and the board comes level.
    saw->roleTouchBegan(*first);
    EXPECT_EQ(first->_status, 1);
    first->removeFromParent();
    h.wait(2);
    EXPECT_NEAR(saw->getRotation(), 0, 1e-6);
    // A tap on the empty board wobbles it and leaves it at 5 degrees.
    tap(*saw);
    // Comes while the first tap's wobble is still running and must be ignored, hence a single tap
    // sound.
    tap(*saw);
    EXPECT_EQ(plays(S_seesaw::kTapSound), 1);
    h.wait(0.3);
    EXPECT_NEAR(saw->getRotation(), 2, 0.1);
    h.wait(3);
    EXPECT_NEAR(saw->getRotation(), 5, 1e-6);
    // The flag is down again once the wobble has ended, so the board can take another tap.
    EXPECT_FALSE(saw->_isTouch);
}

TEST_F(SeesawTest, ThingsOnTheSeatsComeBackAtTheNextBuildWithTheirTilt) {
    drop(1, engine::Size{30, 30});
    h.wait(1);
    revisit();
    saw = h.as<S_seesaw>("S_seesaw");
    ASSERT_NE(saw, nullptr);
    // The seat is filled by the build itself; nothing is dropped after the revisit.
    ASSERT_NE(saw->seat(1), nullptr);
    h.wait(1);
    EXPECT_NEAR(saw->getRotation(), 8, 1e-6);
}

// A finger takes a cup off the tipped board and lets it go on the floor: it lies level
// there, as it comes back on the next visit, at the same place.
TEST_F(SeesawTest, AThingTakenOffTheTippedBoardLiesLevelOnTheFloor) {
    common::DynamicNode* cup = drop(0, engine::Size{30, 30});
    ASSERT_EQ(saw->seat(0), cup);
    h.wait(1);
    ASSERT_NEAR(saw->getRotation(), -S_seesaw::kTilt, 1e-6);
    // The drag uses screen points, so the board has to be in view before they are worked out.
    test::scrollToShow(h.root(), *saw);
    h.frames(1);
    const engine::Vec2 from = h.centreOf(*cup);
    h.drag(from, from + engine::Vec2{-250, -40}, 8);
    h.wait(1);
    ASSERT_EQ(cup->getParent(), h.root());
    EXPECT_NEAR(cup->getRotation(), 0, 1e-6) << "the tilt stays with the board";
    // Measured in the world root's units, as the parent was just asserted; the root's children are
    // compared with it after the revisit.
    const engine::Vec2 at = cup->getPosition();

    revisit();
    const common::DynamicNode* again = nullptr;
    for (const auto& c : h.root()->getChildren())
        if (auto* d = dynamic_cast<const common::DynamicNode*>(c.get());
            d && d->_typeName == "D_cup" && std::hypot(d->getPositionX() - at.x, d->getPositionY() - at.y) < 1)
            again = d;
    ASSERT_NE(again, nullptr) << "it is on the floor where it was let go";
    EXPECT_NEAR(again->getRotation(), 0, 1e-6);
}

// --- the hopscotch grid ---

TEST(HopscotchCells, TheFirstCellWithinReachDecidesTheLeg) {
    // Legs are 5 left of a cell's centre and 6 right of it. Sideways reach from cell 10's centre
    // at x 457 ends just before 27 + d = 35: 34 is in, 35 is out. Where two cells overlap, the
    // lower number wins and the leg follows that cell.
    struct Case {
        const char* name;
        engine::Vec2 feet;
        std::optional<int> cell;
        std::optional<int> leg;
    };
    // A character 40 wide stands with its legs 16 apart: d = 8.
    const Case cases[] = {
        {"right of cell 4's centre", {190, 80}, 4, 6},
        {"left of cell 4's centre", {170, 80}, 4, 5},
        {"between the cells", {300, 5}, std::nullopt, std::nullopt},
        {"where cells 2 and 3 overlap", {107, 78}, 2, 5},
        {"on cell 10's right reach", {457 + 27 + 7, 76}, 10, 6},
        {"just past cell 10's reach", {457 + 27 + 8, 76}, std::nullopt, std::nullopt},
        {"under cell 9 within 12", {387, 46 - 29 - 11}, 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(S_toygrid::cellAt(c.feet, 8), c.cell);
        EXPECT_EQ(S_toygrid::legFor(c.feet, 8), c.leg);
    }
}

class HopscotchTest : public PlayCornerTest {
protected:
    void SetUp() override {
        PlayCornerTest::SetUp();
        grid = h.as<S_toygrid>("S_toygrid");
        ASSERT_NE(grid, nullptr);
    }
    S_toygrid* grid = nullptr;
};

TEST_F(HopscotchTest, ACharacterOnACellRaisesALegAndHangsFromTheWorldRoot) {
    ASSERT_NE(grid->_paint, nullptr);
    EXPECT_EQ(grid->_paint->getParent(), h.root());
    EXPECT_EQ(grid->_paint->getLocalZOrder(), S_toygrid::kPaintZ);

    common::RoleNode* kid = roleAt(*grid, {190, 80});
    ASSERT_TRUE(grid->staticJudgeNode(*kid));
    EXPECT_EQ(kid->_raisedLeg, common::RoleNode::kRightLegPart);
    EXPECT_NE(kid->_status, 1);
    EXPECT_EQ(kid->getParent(), h.root());
    // Two separate links: the parent is the world root, while the holder is the grid, which keeps
    // the character as its own for saving and pick-up.
    EXPECT_EQ(kid->holder().get(), grid);
    // Feet are the bottom middle of the box. Taking the character in must not move it, although
    // its parent and its pose are settled on the way.
    const engine::Vec2 feet = grid->convertToNodeSpace({kid->getWorldBoundingBox().midX(), kid->getWorldBoundingBox().minY()});
    EXPECT_NEAR(feet.x, 190, 1e-6);
    EXPECT_NEAR(feet.y, 80, 1e-6);

    // Saved with the grid: the next build raises the same leg and hangs it from the root.
    revisit();
    grid = h.as<S_toygrid>("S_toygrid");
    ASSERT_NE(grid, nullptr);
    // The character is found by its holder, since the node from before the revisit belongs to the
    // earlier build.
    common::RoleNode* back = nullptr;
    for (const auto& c : h.root()->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get()); r && r->holder().get() == grid) back = r;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_raisedLeg, common::RoleNode::kRightLegPart);

    // Picked up, it stands on both legs and is no longer the grid's.
    common::ZimoTool::instance().pickNode(*back);
    EXPECT_EQ(back->_status, 1);
    EXPECT_EQ(back->_raisedLeg, 0);
    EXPECT_DOUBLE_EQ(back->getRightLeg()->getRotation(), 0);
    EXPECT_NE(back->holder().get(), grid);
}

TEST_F(HopscotchTest, ItemsAndFeetOutsideTheGridAreRefused) {
    common::RoleNode* below = roleAt(*grid, {200, -5});
    EXPECT_FALSE(grid->staticJudgeNode(*below));
    common::RoleNode* left = roleAt(*grid, {0, 50});
    EXPECT_FALSE(grid->staticJudgeNode(*left));
    // Same point at which a character is accepted above, so it is the kind of thing that is
    // refused here.
    common::DynamicNode* cup = itemAt(*grid, {190, 80}, {30, 30});
    EXPECT_FALSE(grid->staticJudgeNode(*cup));
    // Inside the grid but on no cell: the grid accepts the character and leaves it standing on
    // both legs.
    common::RoleNode* between = roleAt(*grid, {300, 5});
    EXPECT_TRUE(grid->staticJudgeNode(*between));
    EXPECT_EQ(between->_raisedLeg, 0);
    EXPECT_EQ(between->_status, 1);
}

}  // namespace
