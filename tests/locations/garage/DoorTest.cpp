/*
 * Drives the garage's two sliding doors and checks where their leaves end up, which status is
 * stored and which sounds play. Touches go either straight to a door or through a harness tap on
 * the scrolled hall, and the tests then let time run past the slide before they read resting
 * places. The fixture enters the garage before each test.
 */
#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/S_door.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::S_door;

class GarageDoorTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    // Looked up again at each call, so both helpers also work after the garage has been left and
    // entered again.
    S_door* left() const { return h.as<S_door>("S_door", 1); }
    S_door* right() const { return h.as<S_door>("S_door", 2); }
    // A tap on the right-hand door's second leaf, with the hall scrolled to its end.
    void tapRight() {
        h.root()->scrollTo(-100000, 0);
        h.frames(1);
        // The leaf's centre is read after the scroll and at the moment of the tap, so the tap also
        // hits a leaf that is still sliding.
        h.tap(test::Harness::centreOf(*right()->_doorList[1]));
    }
};

TEST_F(GarageDoorTest, BothVariantsOpenToTheirPointsWithOneSoundAndSaveIt) {
    struct Case {
        int n;
        engine::Vec2 leaf1, leaf2;
    };
    // The right door's second leaf rests at (60, 100) when closed and at (10, 140) when open. That
    // agrees with its k of -0.8 in the layout: -50 * -0.8 = 40.
    for (const Case c : {Case{1, {170, -35}, {222, 155}}, Case{2, {310, -35}, {10, 140}}}) {
        S_door* door = h.as<S_door>("S_door", c.n);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->getContentSize(), S_door::kSize);
        // The count carries over from the first door to the second, so the check below looks at
        // the difference.
        const int before = plays(S_door::kOpenSound);
        door->onTouchBegan2(0, 0, {});  // beside the leaves: nothing
        EXPECT_EQ(door->_status, S_door::kClosed);
        const engine::Vec2 onLeaf = test::Harness::centreOf(*door->_doorList[0]);
        // Handing the touch straight to the door means the hall need not be scrolled, even for the
        // right one.
        door->onTouchBegan2(onLeaf.x, onLeaf.y, {});
        EXPECT_EQ(door->_myInfo->params["status"], S_door::kOpen) << "written when the move starts";
        h.wait(S_door::kSlide + 0.05);
        EXPECT_NEAR(door->_doorList[0]->getPositionX(), c.leaf1.x, 1e-6) << c.n;
        EXPECT_NEAR(door->_doorList[0]->getPositionY(), c.leaf1.y, 1e-6) << c.n;
        EXPECT_NEAR(door->_doorList[1]->getPositionX(), c.leaf2.x, 1e-6) << c.n;
        EXPECT_NEAR(door->_doorList[1]->getPositionY(), c.leaf2.y, 1e-6) << c.n;
        EXPECT_EQ(plays(S_door::kOpenSound), before + 1);
    }
}

TEST_F(GarageDoorTest, ARecordWithoutASlopeSlidesFiftyAcrossAndFortyUp) {
    auto rec = common::Record::make("S_door", {{"position", {100, 100}}});
    auto door = std::dynamic_pointer_cast<S_door>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(door, nullptr);
    // The leaf number counts from one and sets the direction: the first leaf moves by (-50, -40),
    // the second by (50, 40).
    EXPECT_EQ(door->getOpenPos(1, {220, 0}), (engine::Vec2{170, -40}));
    EXPECT_EQ(door->getOpenPos(2, {172, 120}), (engine::Vec2{222, 160}));
    EXPECT_TRUE(door->_ignoreDetect);
}

TEST_F(GarageDoorTest, ATapDuringTheSlideIsIgnoredAndALaterOneClosesTheDoor) {
    tapRight();
    ASSERT_EQ(right()->_status, S_door::kOpen);
    // The second tap has to fall inside the slide and the third after it, about 0.6 seconds from
    // the start. A new kSlide must stay between those times or these waits must change.
    h.wait(0.2);
    tapRight();
    EXPECT_EQ(right()->_status, S_door::kOpen);
    EXPECT_EQ(plays(S_door::kOpenSound), 1);
    EXPECT_EQ(plays(S_door::kCloseSound), 0);
    h.wait(0.4);
    tapRight();
    EXPECT_EQ(right()->_status, S_door::kClosed);
    EXPECT_EQ(plays(S_door::kCloseSound), 1);
    h.wait(S_door::kSlide + 0.05);
    EXPECT_EQ(right()->_doorList[1]->getPosition(), (engine::Vec2{60, 100}));
}

TEST_F(GarageDoorTest, ADoorLeftOpenIsBuiltOpenWithoutASound) {
    tapRight();
    h.wait(0.1);  // left while it still slides: stored as open
    h.leave();
    // Drops the sound of the opening tap, so the zero at the end speaks for the second visit
    // alone.
    zk::sound().clearEvents();
    h.enter("Garage");
    ASSERT_EQ(right()->_status, S_door::kOpen);
    // There is no wait after entering, so the leaves have to be built at their open places and not
    // slide there.
    EXPECT_EQ(right()->_doorList[0]->getPosition(), (engine::Vec2{310, -35}));
    EXPECT_EQ(right()->_doorList[1]->getPosition(), (engine::Vec2{10, 140}));
    EXPECT_EQ(left()->_status, S_door::kClosed);
    EXPECT_EQ(plays(S_door::kOpenSound), 0);
}

TEST_F(GarageDoorTest, AnItemDroppedOnADoorIsNeverPlacedOnIt) {
    h.root()->scrollTo(-100000, 0);
    h.frames(1);
    common::DynamicNode* item = itemAt(*right(), {150, 300});
    item->placeStaticNode();
    h.wait(1);
    EXPECT_NE(item->getParent(), right());
}

}  // namespace
