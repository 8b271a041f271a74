/*
 * Checks which dropped characters and items the park's seats accept, and where each ends up. A
 * test enters the park, finds a seat through its flags or tag, puts a node near it and offers it
 * with staticJudgeNode, whose result tells whether it was accepted. Places are compared after a
 * wait, as the bottom centre in the seat's own units. The drop zone is tested through the same
 * kind of call, and the last test covers the bench's night look and its Easter place.
 */
#include "ParkFixture.h"
#include "common/objects/ChildrenDayBalloon.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair_area.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkChairTest : public ParkTest {
protected:
    // The seats in layout order: the pond's stump, the red bench, the stump with the balloons.
    S_chair* seat(bool (*which)(const S_chair&)) const {
        // Pieces of a kind are counted from 1, and the first null ends the search. A null result
        // therefore means that no seat matched.
        for (int n = 1; auto* c = h.as<S_chair>("S_chair", n); ++n)
            if (which(*c)) return c;
        return nullptr;
    }
    S_chair* bench() const {
        return seat([](const S_chair& c) { return c._tag == S_chair::kBench; });
    }
    S_chair* pondStump() const {
        return seat([](const S_chair& c) { return c._isSpecial; });
    }
    S_chair* balloonStump() const {
        return seat([](const S_chair& c) { return c._isLoadBalloon; });
    }
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        // Going through the world box makes the result independent of the node's parent, anchor
        // and scale, so a seated character and an item on the floor can be measured alike.
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
};

TEST_F(ParkChairTest, TheRedBenchSeatsOneCharacterASideAndRefusesATakenSide) {
    enter();
    S_chair* b = bench();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(main()->_redChair.lock().get(), b);
    EXPECT_EQ(b->_seats.size(), 2u);
    auto* left = roleAt(*b, {50, 50}, "child");
    ASSERT_TRUE(b->staticJudgeNode(*left));
    h.wait(0.5);
    EXPECT_EQ(left->getParent(), b);
    EXPECT_EQ(left->_status, 2);  // seated
    // The character was dropped at x 50 and sits at 52.5, so it is moved to the seat. The item
    // further down keeps its own x of 50.
    EXPECT_NEAR(bottomIn(*b, *left).x, 52.5, 1e-6);
    // A child sits lower than the seat by its kind's seat drop.
    EXPECT_NEAR(bottomIn(*b, *left).y, 45 - common::RoleNode::sitDropOf("child") * left->getContentSize().height, 1e-6);
    // The left side is taken: a second character dropped there is refused, though the
    // right side is free; dropped right it sits there.
    auto* second = roleAt(*b, {60, 50}, "child", "9");
    EXPECT_FALSE(b->staticJudgeNode(*second));
    ASSERT_TRUE(b->staticJudgeNode(*roleAt(*b, {150, 50}, "child", "10")));
    h.wait(0.5);
    // A character that is not standing is refused.
    b->roleTouchBegan(*left);
    EXPECT_EQ(left->_status, 1);
    second->_status = 2;
    auto* third = roleAt(*b, {150, 50}, "child", "11");
    third->_status = 3;
    EXPECT_FALSE(b->staticJudgeNode(*third));
    // Too far below the bench: refused, unless it comes through the drop zone.
    auto* low = dropAt(*b, {50, -61}, {30, 30});
    // The saved record and the node both go, which empties the left side before the low item is
    // offered there.
    common::ZimoTool::instance().removeData(*left);
    left->removeFromParent(true);
    EXPECT_FALSE(b->staticJudgeNode(*low));
    // The same item at the same place passes once the second argument is true, so only the height
    // check made the difference.
    EXPECT_TRUE(b->staticJudgeNode(*low, true));
    h.wait(0.5);
    const engine::Vec2 put = bottomIn(*b, *low);
    EXPECT_NEAR(put.x, 50, 1e-6);
    EXPECT_NEAR(put.y, 45, 1e-6);  // clamped into the band
}

TEST_F(ParkChairTest, TheBalloonStumpTakesAnyNumberOfItemsAndThenNoCharacter) {
    enter();
    S_chair* s = balloonStump();
    ASSERT_NE(s, nullptr);
    const double w = s->getContentSize().width;
    for (double x : {20.0, 70.0, 130.0}) {
        auto* item = dropAt(*s, {x, 80}, {30, 30});
        ASSERT_TRUE(s->staticJudgeNode(*item)) << x;
        h.wait(0.5);
        // Items dropped at 20, 70 and 130 all end at the middle, so the drop's x has no influence
        // here.
        EXPECT_NEAR(bottomIn(*s, *item).x, w / 2, 1e-6);
        EXPECT_NEAR(bottomIn(*s, *item).y, 75, 1e-6);
    }
    EXPECT_FALSE(s->staticJudgeNode(*roleAt(*s, {70, 80}, "child")));
}

TEST_F(ParkChairTest, TheBalloonStumpCarriesTwoBalloonsOnStringsFromOneKnot) {
    enter();
    // The cast gives null for a missing bunch as well as for one of another type, so the check
    // below covers both.
    auto bunch = std::dynamic_pointer_cast<common::ChildrenDayBalloon>(balloonStump()->_balloons);
    ASSERT_NE(bunch, nullptr);
    EXPECT_EQ(bunch->getPosition(), (engine::Vec2{10, 65}));
    EXPECT_EQ(bunch->getLocalZOrder(), -8000);
    EXPECT_FALSE(bunch->hasPicture());
    ASSERT_EQ(bunch->_childList.size(), 2u);
    EXPECT_EQ(bunch->_childList[0]->getAnchorPoint(), (engine::Vec2{0.36, 0.07}));
    EXPECT_EQ(bunch->_childList[1]->getAnchorPoint(), (engine::Vec2{0.62, 0.08}));
    for (const auto& b : bunch->_childList) EXPECT_DOUBLE_EQ(b->getScale(), 1);
    h.wait(1);
    EXPECT_NE(bunch->_childList[1]->getPosition(), (engine::Vec2{-12, 60}));
    EXPECT_EQ(pondStump()->_balloons, nullptr);
}

TEST_F(ParkChairTest, ThePondStumpPutsWhatItTakesOnTheFloorAtItsSeat) {
    enter();
    S_chair* s = pondStump();
    ASSERT_NE(s, nullptr);
    auto* role = roleAt(*s, {70, 80}, "child");
    ASSERT_TRUE(s->staticJudgeNode(*role));
    EXPECT_NE(role->getParent(), s);
    auto* other = roleAt(*s, {70, 80}, "child", "9");
    // The first character is still in the park when the second is offered the same spot.
    EXPECT_TRUE(s->staticJudgeNode(*other));  // it never fills
}

TEST_F(ParkChairTest, TheDropZoneHandsWhatFallsOnItToTheBench) {
    enter();
    auto* zone = h.as<S_chair_area>("S_chair_area");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(main()->_washArea.lock().get(), zone);
    EXPECT_EQ(zone->getContentSize().width, S_chair_area::kWidth);
    struct Case {
        engine::Vec2 at;  // bottom centre in the zone's units, of a box 30 high
        bool taken;
    };
    // The lower limit lies between -38 and -39 for the box's bottom, which is a centre at -23 or
    // -24 for a box 30 high. The other two cases have an accepted height and fail on x alone.
    for (const Case& c : {Case{{110, -38}, true}, Case{{110, -39}, false}, Case{{0, 10}, false}, Case{{221, 10}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        auto* item = dropAt(*zone, c.at, {30, 30});
        EXPECT_EQ(zone->staticJudgeNode(*item), c.taken);
        item->removeFromParent(true);
    }
}

TEST_F(ParkChairTest, TheRedBenchStandsFurtherRightAtEasterAndHasANightLook) {
    enter();
    const double x = bench()->getPositionX();
    bench()->night();
    h.wait(1.1);
    EXPECT_TRUE(bench()->_body_n->isVisible());
    EXPECT_EQ(bench()->_body_n->getOpacity(), 255);
    bench()->daytime();
    h.wait(1.1);
    EXPECT_FALSE(bench()->_body_n->isVisible());
    // The plain number x outlives the visit, but the bench does not. Easter is set between leaving
    // and entering, and bench() looks the new piece up.
    h.leave();
    easter();
    enter();
    EXPECT_DOUBLE_EQ(bench()->getPositionX(), x + S_chair::kEasterShift);
}

}  // namespace
