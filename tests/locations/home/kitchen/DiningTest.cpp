/*
 * Checks who and what may use the dining chairs and the table. Nodes are placed in the furniture's
 * coordinates and passed to staticJudgeNode, and the parent afterwards tells whether they stayed
 * or went to the floor, since a true result covers both. A character's _status matters on both
 * sides of a drop: it has to be 1, standing, to be seated, and it changes on sitting down. Lifting
 * the character restores it and frees the chair.
 */
#include "KitchenFixture.h"
#include "locations/korvel_home/app/home/node/S_chair.h"
#include "locations/korvel_home/app/home/node/S_desk.h"

namespace {

using korvel_home::S_chair;
using korvel_home::S_desk;

class DiningTest : public kitchentest::KitchenTest {
protected:
    S_chair* chair(int n = 1) const { return piece<S_chair>("S_chair", n); }
    S_desk* desk() const { return piece<S_desk>("S_desk"); }
    static constexpr engine::Vec2 kSeatPoint{50, 76};  // tag 1
};

TEST_F(DiningTest, AChairSeatsOneStandingCharacterUntilItIsLifted) {
    S_chair* c = chair();
    // kSeatPoint holds for the chair with tag 1 only, so the test stops here if the lookup finds
    // another one.
    ASSERT_EQ(c->_tag, 1);
    common::RoleNode* first = roleAt(*c, {50, 90});
    EXPECT_TRUE(c->staticJudgeNode(*first, false));
    ASSERT_EQ(first->getParent(), c);
    EXPECT_NE(first->_status, 1);  // sitting
    EXPECT_EQ(bottomIn(*c, *first), kSeatPoint);
    // The saved parent id has to name this chair.
    EXPECT_EQ(first->_myInfo->parentId(), c->_tblIndex);

    // A second one falls to the floor in front of the chair.
    common::RoleNode* second = roleAt(*c, {50, 90});
    EXPECT_TRUE(c->staticJudgeNode(*second, false));
    EXPECT_EQ(second->getParent(), h.root());
    EXPECT_EQ(second->_status, 1);

    // Lifting the first stands it up and frees the seat.
    lift(*first);
    EXPECT_EQ(first->_status, 1);
    // The point differs from the first drop, which shows that the character need not be let go
    // exactly over the seat.
    putAt(*second, *c, {55, 100});
    EXPECT_TRUE(c->staticJudgeNode(*second, false));
    EXPECT_EQ(second->getParent(), c);
}

TEST_F(DiningTest, ACharacterSeatedIsSeatedAgainOnTheNextVisit) {
    common::RoleNode* role = roleAt(*chair(), {50, 90});
    chair()->staticJudgeNode(*role, false);
    h.wait(0.5);
    revisit();
    auto seated = held<common::RoleNode>(*chair(), "R_role");
    // Exactly one: a second copy of the character after the visit would be as wrong as none.
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_NE(seated[0]->_status, 1);
    EXPECT_EQ(bottomIn(*chair(), *seated[0]), kSeatPoint);
}

TEST_F(DiningTest, ACharacterThatIsNotStandingIsNotSeated) {
    common::RoleNode* role = roleAt(*chair(), {50, 90});
    // Lying down moves the status away from 1. The free chair still deals with the drop, but only
    // by sending the character to the floor.
    role->lieAction();
    EXPECT_TRUE(chair()->staticJudgeNode(*role, false));
    EXPECT_EQ(role->getParent(), h.root());
}

TEST_F(DiningTest, ItemsLieInsideTheSeatRectangleUntilACharacterSits) {
    S_chair* c = chair();
    const S_chair::Seat& seat = c->seat();
    // The two items are let go towards opposite sides of the seat and both must stay, so one item
    // does not fill the chair for the next.
    auto* left = itemAt(*c, {10, 120}, {20, 20});
    auto* right = itemAt(*c, {95, 80}, {20, 20});
    for (auto* item : {left, right}) {
        EXPECT_TRUE(c->staticJudgeNode(*item, false));
        ASSERT_EQ(item->getParent(), c);
        const engine::Vec2 rest = restingPoint(*item);
        EXPECT_GE(rest.x, seat.minX);
        EXPECT_LE(rest.x, seat.maxX);
        EXPECT_GE(rest.y, seat.minY);
        EXPECT_LE(rest.y, seat.maxY);
    }
    // A character still sits down among them; after that items fall to the floor.
    common::RoleNode* role = roleAt(*c, {50, 90});
    c->staticJudgeNode(*role, false);
    EXPECT_EQ(role->getParent(), c);
    auto* late = itemAt(*c, {50, 90}, {20, 20});
    EXPECT_TRUE(c->staticJudgeNode(*late, false));
    EXPECT_EQ(late->getParent(), h.root());
}

TEST_F(DiningTest, ATagOneChairRefusesOnlyWhatLiesFarToItsLeft) {
    struct Case {
        double x;
        bool handled;
    };
    // The limit lies between -45 and -30. Left of it the chair leaves the drop alone; right of it
    // the chair handles the drop, yet the item still lands on the floor.
    for (const Case& k : {Case{-45, false}, Case{-30, true}, Case{-20, true}}) {
        auto* item = itemAt(*chair(), {k.x, 80}, {20, 20});
        EXPECT_EQ(chair()->staticJudgeNode(*item, false), k.handled) << k.x;
        EXPECT_EQ(item->getParent(), h.root()) << k.x;  // never on the chair
        item->removeFromParent(true);
    }
}

TEST_F(DiningTest, TheTableTakesItemsInsideItsPolygonAndLetsTheRestFall) {
    S_desk* d = desk();
    auto* inside = itemAt(*d, {130, 120}, {20, 20});
    EXPECT_TRUE(d->staticJudgeNode(*inside, false));
    ASSERT_EQ(inside->getParent(), d);
    EXPECT_NEAR(restingPoint(*inside).x, 130, 1e-9);
    EXPECT_NEAR(restingPoint(*inside).y, 120, 1e-9);

    // Outside the polygon: behind the table above two thirds of its height, else in front.
    auto* high = itemAt(*d, {10, 160}, {20, 20});
    // The floor point has to be read before the drop is judged, because it depends on where the
    // item is at that moment.
    const engine::Vec2 floorBelow = common::ZimoTool::instance().getFloorPoint(*high);
    EXPECT_TRUE(d->staticJudgeNode(*high, false));
    EXPECT_EQ(high->getParent(), h.root());
    EXPECT_EQ(restingPoint(*high), floorBelow);
    auto* low = itemAt(*d, {240, 40}, {20, 20});
    EXPECT_TRUE(d->staticJudgeNode(*low, false));
    EXPECT_EQ(low->getParent(), h.root());
    // The fall needs time to finish before the height is compared. A bottom edge no higher than
    // the table's is what places the item in front.
    h.wait(1);
    EXPECT_LE(low->getBottomY(), d->getBottomY() + 1e-9);

    // Beyond its width: refused. A thing that carries characters never goes on it.
    auto* beyond = itemAt(*d, {260, 120}, {20, 20});
    EXPECT_FALSE(d->staticJudgeNode(*beyond, false));
    auto* carrier = itemAt(*d, {130, 120}, {20, 20});
    // The carrier is at the point where the first item was accepted, and has the same size, so
    // this flag is what sends it to the floor.
    carrier->_canPlaceRole = true;
    EXPECT_TRUE(d->staticJudgeNode(*carrier, false));
    EXPECT_EQ(carrier->getParent(), h.root());
    // The result is optional: it holds a value for a point on the table and is empty for one
    // outside the polygon.
    EXPECT_EQ(d->getPutPoint({130, 120}), 1);
    EXPECT_EQ(d->getPutPoint({10, 20}), std::nullopt);
}

}  // namespace
