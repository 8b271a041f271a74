/*
 * Tests the moving belt: its edge line, the band below that line in which things ride, and the
 * trip to the right end. The edge tests call static functions and need no scene; the others enter
 * the shop and either put things on the belt directly or drag them there. A drop's reference point
 * is compared with the edge line to decide whether it rides, and riders then move along the points
 * of the line, keeping their distance below it. At the end they leave the rider list, shake, and
 * can be touched again.
 */
#include <cmath>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_automatic_road;

class BeltTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        belt = h.as<S_automatic_road>("S_automatic_road");
        ASSERT_NE(belt, nullptr);
        // The main layer must point to this same belt.
        ASSERT_EQ(main()->_autoRoad.lock().get(), belt);
    }
    // Builds a thing at a point in belt units and lets the belt judge it at once, without a touch
    // or a fall. The thing is returned even when the belt does not keep it.
    common::DynamicNode* dropOnBelt(engine::Vec2 p, const char* type = "D_coin") {
        common::DynamicNode* item = itemAt(*belt, p, type, {{"tag", 1}});
        belt->staticJudgeNode(*item, false);
        return item;
    }
    // Counts points from 1, while the list and edgeIndex count from 0. This is why callers write
    // edgeIndex(x) + 1; a number outside 1 to 613 throws.
    static engine::Vec2 edge(std::size_t k) { return S_automatic_road::topPosList().at(k - 1); }
    engine::Vec2 bottomOf(const common::DynamicNode& n) const { return belt->referencePoint(n); }
    S_automatic_road* belt = nullptr;
};

TEST(BeltEdge, TheEdgeLineHasItsGivenEndsSpacingAndProfile) {
    const auto& e = S_automatic_road::topPosList();
    ASSERT_EQ(e.size(), 613u);
    const engine::Vec2 first[] = {{25, 131}, {26, 130}, {27, 130}, {28, 129}, {30, 129}, {31, 128}};
    for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(e[i], first[i]) << i + 1;
    const double lastX[] = {787, 792, 797, 802, 809, 817, 824, 832};
    // The last eight points lie 5 to 8 apart, unlike the first 605 with their gaps of 1 or 2, so
    // they are listed one by one.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(e[605 + i], (engine::Vec2{lastX[i], 108})) << 606 + i;
    EXPECT_EQ(e[604].x, 782);
    for (std::size_t i = 1; i < 605; ++i) {
        const double gap = e[i].x - e[i - 1].x;
        EXPECT_TRUE(gap == 1 || gap == 2) << i + 1;
    }
    // x has to grow strictly, so that a lookup by x has one answer.
    for (std::size_t i = 1; i < e.size(); ++i) EXPECT_GT(e[i].x, e[i - 1].x);
    // Lowest and highest stretches of the profile.
    EXPECT_NEAR(e[*S_automatic_road::edgeIndex(150)].y, 98, 1.5);
    EXPECT_NEAR(e[*S_automatic_road::edgeIndex(530)].y, 168, 1.5);
}

TEST(BeltEdge, TheLookupAndTheRidingBand) {
    const auto& e = S_automatic_road::topPosList();
    struct Case {
        double x;
        double belowEdge;  // how far below the edge point's y
        bool rides;
        const char* what;
    };
    // Both limits of the band are outside it: 0 and 90 below the line do not ride, 0.5 and 89.5
    // do. An x left of the line uses the first point.
    const Case cases[] = {
        {300, 0, false, "on the edge line"},    {300, 0.5, true, "just below the line"},
        {300, 89.5, true, "just inside 90 below"}, {300, 90, false, "90 below"},
        {300, -5, false, "above the line"},     {832, 10, false, "right of the end"},
        {10, 10, true, "left of the first point"},
    };
    for (const Case& c : cases) {
        auto i = S_automatic_road::edgeIndex(c.x);
        // Right of the end there is no point to look up, so the height of the last one, 108,
        // stands in.
        const double y = i ? e[*i].y : 108;
        EXPECT_EQ(S_automatic_road::inBand({c.x, y - c.belowEdge}), c.rides) << c.what;
    }
    // Standing exactly on point k's x gives point k + 1.
    EXPECT_EQ(*S_automatic_road::edgeIndex(e[99].x), 100u);
    // The lookup wants a point strictly to the right of x, and 832 is the last one.
    EXPECT_FALSE(S_automatic_road::edgeIndex(832).has_value());
}

TEST_F(BeltTest, DropsRideRestOrFallByWhereTheyLand) {
    struct Case {
        engine::Vec2 at;
        bool onBelt;
        bool rides;
        const char* what;
    };
    const Case cases[] = {
        {{300, edge(*S_automatic_road::edgeIndex(300) + 1).y - 20}, true, true, "in the band"},
        {{300, edge(*S_automatic_road::edgeIndex(300) + 1).y}, true, false, "on the edge line"},
        {{300, edge(*S_automatic_road::edgeIndex(300) + 1).y - 95}, true, false, "below the band"},
        {{840, 100}, false, false, "right of the end"},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = dropOnBelt(c.at);
        h.frames(1);
        // Belonging to the belt and riding are separate: a thing on the line or below the band
        // stays a child of the belt but is not carried along.
        EXPECT_EQ(item->getParent() == belt, c.onBelt) << c.what;
        EXPECT_EQ(belt->isRiding(*item), c.rides) << c.what;
    }
}

// A finger lets a thing go just inside the band's low side: it rides from there at once,
// and what is saved is where it lies on every step (a landing hop under the belt's steps
// pushed it out of the band and down 20 units behind its saved place).
TEST_F(BeltTest, AThingLetGoLowInTheBandRidesWhereItIsSaved) {
    for (double belowEdge : {85.0, 60.0, 20.0}) {
        SCOPED_TRACE(belowEdge);
        const double x = 265;
        const double edgeY = edge(*S_automatic_road::edgeIndex(x) + 1).y;
        common::DynamicNode* item = itemAt(*belt, {x, edgeY + 30}, "D_food2", {{"tag", 28}});
        const engine::Vec2 from = test::Harness::centreOf(*item);
        // The finger holds the thing by its centre, so the target is the centre moved by the
        // distance between two reference points. The bottom, not the centre, then ends belowEdge
        // under the line.
        const engine::Vec2 to = from + belt->convertToWorldSpace({x, edgeY - belowEdge}) -
                                belt->convertToWorldSpace({x, edgeY + 30});
        h.drag(from, to);
        ASSERT_EQ(item->getParent(), belt);
        // Checked on each frame, since a gap between the saved and the shown place could close
        // again before the end.
        for (int frame = 0; frame < 40; ++frame) {
            h.frames(1);
            const engine::Vec2 saved = common::Params::point(item->_myInfo->params, "position", {});
            ASSERT_NEAR(saved.x, item->getPositionX(), 1e-6) << "frame " << frame;
            ASSERT_NEAR(saved.y, item->getPositionY(), 1e-6) << "frame " << frame;
        }
        EXPECT_TRUE(belt->isRiding(*item));
        EXPECT_GT(bottomOf(*item).x, x + 10);
    }
}

TEST_F(BeltTest, AThingDroppedAtTheFarLeftIsPushedHalfItsWidthIn) {
    common::DynamicNode* item = itemAt(*belt, {-50, 60}, "D_coin", {{"tag", 1}}, {40, 20});
    belt->staticJudgeNode(*item, false);
    h.wait(0.5);
    EXPECT_EQ(item->getParent(), belt);
    // The item is 40 wide, so it is moved from x -50 to at least 20.
    EXPECT_GE(bottomOf(*item).x, 20 - 1e-6);
}

TEST_F(BeltTest, ARiderOnPointKStepsToPointKPlus2) {
    const engine::Vec2 k = edge(200);
    common::DynamicNode* item = dropOnBelt({k.x, k.y - 10});
    // A rider is put down without a hop; the first pass after the drop moves it.
    belt->beltMove();
    // The rider moves from point 200 to point 202 and keeps its 10 units below the line.
    EXPECT_NEAR(bottomOf(*item).x, edge(202).x, 1e-6);
    EXPECT_NEAR(bottomOf(*item).y, edge(202).y - 10, 1e-6);
}

TEST_F(BeltTest, RidersTravelToTheEndShakeThereAndTheLastArrivalStopsTheSound) {
    zk::sound().reset();
    common::DynamicNode* a = dropOnBelt({100, edge(*S_automatic_road::edgeIndex(100) + 1).y - 10});
    common::RoleNode* role = roleAt(*belt, {150, edge(*S_automatic_road::edgeIndex(150) + 1).y - 10});
    // A tilt that must be gone again once the role has arrived.
    role->setRotation(7);
    belt->staticJudgeNode(*role, false);
    // Each new rider restarts the belt sound.
    EXPECT_EQ(plays(S_automatic_road::kBeltSound), 2);
    h.wait(12);
    EXPECT_FALSE(belt->isRiding(*a));
    EXPECT_FALSE(belt->isRiding(*role));
    // The item followed the edge to its end (the role's box grew with its tilt).
    const double x = bottomOf(*a).x;
    // These are points 611 and 612. Riders advance two points at a time, so an odd starting point
    // leads to the first and an even one to the second.
    EXPECT_TRUE(std::abs(x - 817) < 1e-6 || std::abs(x - 824) < 1e-6) << x;
    EXPECT_EQ(plays(S_automatic_road::kArriveSound), 2);
    // The sound belongs to the belt and not to one rider, so its handle is cleared when the list
    // has become empty.
    EXPECT_TRUE(belt->_beltNode.empty());
    EXPECT_EQ(belt->_beltSound, zk::kEmptySoundHandle);
    EXPECT_NEAR(role->getRotation(), 0, 1e-6);
    EXPECT_FALSE(role->_ignoreTouch);
}

TEST_F(BeltTest, AnArrivalCannotBeTouchedDuringItsShakeAndGetsItsAngleBackWhenLifted) {
    const engine::Vec2 k = edge(611);
    common::DynamicNode* item = dropOnBelt({k.x, k.y - 10});
    // Set before the first frame runs, so that 12 is the angle the item has when its shake begins.
    item->setRotation(12);
    h.frames(2);
    ASSERT_FALSE(belt->isRiding(*item));
    EXPECT_TRUE(item->_ignoreTouch);
    h.wait(0.3);
    EXPECT_TRUE(item->_ignoreTouch);
    EXPECT_NE(item->getRotation(), 12);
    h.wait(0.4);
    EXPECT_FALSE(item->_ignoreTouch);
    // The shake leaves the item at another angle, and picking it up brings back the earlier one.
    belt->nodeTouchBegan(*item);
    EXPECT_NEAR(item->getRotation(), 12, 1e-6);
}

TEST_F(BeltTest, RidersInTheBandRideOnAfterLeavingAndComingBack) {
    common::DynamicNode* item = dropOnBelt({100, edge(*S_automatic_road::edgeIndex(100) + 1).y - 10});
    h.wait(1);
    const double x = bottomOf(*item).x;
    const std::string type = item->_typeName;
    h.leave();
    h.enter("gamingshop");
    // The scene has been built anew, so the pointer from SetUp must be replaced before it is used.
    belt = h.as<S_automatic_road>("S_automatic_road");
    ASSERT_NE(belt, nullptr);
    ASSERT_EQ(belt->_beltNode.size(), 1u);
    auto rider = belt->_beltNode[0].node.lock();
    ASSERT_NE(rider, nullptr);
    // The new belt may already have moved its rider a little, hence the tolerance of 10.
    EXPECT_NEAR(bottomOf(*rider).x, x, 10);
    h.wait(0.5);
    EXPECT_GT(bottomOf(*rider).x, x + 10);
}

TEST_F(BeltTest, TwentyRidersStoreTheLayoutOncePerFrameAtMost) {
    for (int i = 0; i < 20; ++i) {
        const double x = 40 + 30 * i;
        dropOnBelt({x, edge(*S_automatic_road::edgeIndex(x) + 1).y - 10});
    }
    h.wait(0.5);
    // Read after the drops, so that their own writes do not count. One write per rider and frame
    // would give up to 600 here, against the 30 allowed.
    const std::size_t before = common::SavedLayouts::instance().writeCount();
    h.frames(30);
    EXPECT_LE(common::SavedLayouts::instance().writeCount() - before, 30u);
    // Without enough riders still on the belt, the low number of writes would prove nothing.
    EXPECT_GE(belt->_beltNode.size(), 15u);
}

}  // namespace
