/*
 * Takes the garage's library door through whole visits to the scene: starred or not, opening,
 * closing, hopping while idle and coming back as it was left. Touches are given in the door's own
 * units and passed straight to its touch handlers, while a dropped item goes through its own
 * placing call. Two things carry state from one visit to the next: the star's number in the global
 * store, and the door's record with its status and position. The checks sit at moments counted
 * from the last touch or entry, so changing one wait shifts those after it.
 */
#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "zk/store/Store.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::Labyrinth_gate;
using korvel_garage::S_library_door;

class GarageLibraryDoorTest : public GarageTest {
protected:
    // The base has to run first: it resets the globals, seeds the roles and sets the date before
    // the scene is built.
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
    }
    // Looked up on each call rather than kept, because leaving and entering again builds the door
    // anew.
    S_library_door* door() const { return h.as<S_library_door>("S_library_door"); }
    // Enters again with the star activated.
    void activate() {
        // Written before the scene is entered again, so that the new door is built with the star
        // already in.
        zk::ST().setNumber("IS_ACTIVE_START", 2);
        h.leave();
        h.enter("Garage");
        h.root()->scrollTo(-100000, 0);
        h.wait(0.3);
    }
    // A touch at door x 300 and door height y, began and ended.
    void tapDoor(double y) {
        const engine::Vec2 p = door()->convertToWorldSpace({300, y});
        door()->onTouchBegan2(p.x, p.y, {});
        door()->onTouchEnded2(p.x, p.y, {});
    }
    double y() const { return door()->getPositionY(); }
    // Reads the record, not the node, so it shows what the next visit would start from.
    double savedY() const { return garagetest::GarageTest::restingPoint(*door()).y; }
};

TEST_F(GarageLibraryDoorTest, TheBottomBandTogglesTheDoorOnlyOnceTheStarIsActive) {
    struct Case {
        int start;
        double y;
        bool opens;
    };
    // Pins the band's upper edge: with the star in, 69 toggles and 70 does not; without it,
    // neither 10 nor 69 does.
    for (const Case c : {Case{1, 10, false}, Case{1, 69, false}, Case{2, 69, true}, Case{2, 70, false}}) {
        zk::ST().setNumber("IS_ACTIVE_START", c.start);
        door()->_myInfo->params.erase("status");  // each case starts closed
        h.leave();
        h.enter("Garage");
        h.wait(0.3);
        tapDoor(c.y);
        EXPECT_EQ(door()->_status, c.opens ? S_library_door::kOpen : S_library_door::kClosed)
            << c.start << " at " << c.y;
        EXPECT_EQ(door()->_gate->_activeStar != nullptr, c.start == 2);
    }
}

TEST_F(GarageLibraryDoorTest, OpeningAndClosingTakeTheirTimesAndSoundsAndAreSaved) {
    activate();
    tapDoor(30);
    EXPECT_EQ(door()->_myInfo->params["status"], S_library_door::kOpen) << "written as the move starts";
    EXPECT_EQ(plays(S_library_door::kOpenSound), 1);
    h.wait(0.7);
    tapDoor(30);  // while it moves: nothing
    EXPECT_EQ(door()->_status, S_library_door::kOpen);
    // Now 0.7 + 0.82 = 1.52 s into the opening, at the top of the overshoot; the next 0.42 s, to
    // 1.94 s, settle it at kOpenY.
    h.wait(0.82);
    EXPECT_NEAR(y(), S_library_door::kOpenOvershoot, 1.5);
    h.wait(0.42);
    EXPECT_NEAR(y(), S_library_door::kOpenY, 1e-6);
    EXPECT_TRUE(door()->_ignoreDetect);
    EXPECT_NEAR(savedY(), S_library_door::kOpenY, 1e-6);

    // The band has moved up with the door: the tap lands in it at its new place.
    tapDoor(30);
    EXPECT_EQ(door()->_status, S_library_door::kClosed);
    EXPECT_EQ(plays(S_library_door::kCloseSound), 1);
    // Closing reaches the floor at about 0.61 s, is up on its bounce at 0.71 s and rests at 0.83
    // s.
    h.wait(0.61);
    EXPECT_NEAR(y(), 0, 1.5);
    h.wait(0.1);
    EXPECT_NEAR(y(), S_library_door::kBounce, 1.5);
    h.wait(0.12);
    EXPECT_NEAR(y(), 0, 1e-6);
    EXPECT_FALSE(door()->_ignoreDetect);
    EXPECT_NEAR(savedY(), 0, 1e-6);
    EXPECT_EQ(door()->_myInfo->params["status"], S_library_door::kClosed);
}

TEST_F(GarageLibraryDoorTest, ADoorLeftOpenComesBackOpenQuietlyAndDoesNotHop) {
    activate();
    tapDoor(30);
    h.wait(2);
    h.leave();
    // plays() counts the whole log, so the sound of the first opening must go before the silent
    // return can be checked.
    zk::sound().clearEvents();
    h.enter("Garage");
    h.wait(0.45);
    EXPECT_EQ(door()->_status, S_library_door::kOpen);
    EXPECT_NEAR(y(), S_library_door::kOpenY, 1e-6);
    // Longer than kHopEvery, so a hop timer running on an open door would show.
    h.wait(6);
    EXPECT_NEAR(y(), S_library_door::kOpenY, 1e-6);
    EXPECT_EQ(plays(S_library_door::kOpenSound), 0);
    EXPECT_EQ(plays(S_library_door::kCloseSound), 0);
}

TEST_F(GarageLibraryDoorTest, AClosedDoorHopsEveryFiveSecondsUntilTouched) {
    // Seconds until the door leaves y 0, frame by frame (at most `limit`).
    auto untilHop = [this](double limit) {
        double t = 0;
        while (y() < 1e-6 && t < limit) {
            h.frames(1);
            t += 1.0 / 60;
        }
        return t;
    };
    h.wait(0.25);
    EXPECT_NEAR(y(), 0, 1e-6) << "the restore's bounce is over";
    EXPECT_EQ(plays(S_library_door::kCloseSound), 0);
    const double first = untilHop(10);
    EXPECT_GT(first, 4);
    h.wait(0.6 - 1.0 / 60);  // found one frame into the hop
    EXPECT_NEAR(y(), 15, 1);
    h.wait(0.4);
    EXPECT_NEAR(y(), 0, 1e-6) << "0.96 s, ending where it began";
    // The first hop began 0.6 + 0.4 = 1 s ago, and adding that second gives the time from start to
    // start.
    const double second = untilHop(10) + 1;
    EXPECT_NEAR(second, S_library_door::kHopEvery, 0.05);
    // Lets the second hop, 0.96 s long, finish before the touch.
    h.wait(1);
    // A touch stops the timer: no hop while the finger is down.
    const engine::Vec2 p = door()->convertToWorldSpace({600, 300});
    door()->onTouchBegan2(p.x, p.y, {});
    h.wait(6);
    EXPECT_NEAR(y(), 0, 1e-6);
    door()->onTouchEnded2(p.x, p.y, {});
    EXPECT_NEAR(untilHop(10), S_library_door::kHopEvery, 0.05) << "restarted by the touch's end";
}

TEST_F(GarageLibraryDoorTest, TheMazeStarDroppedOnTheDoorActivatesItAndIsUsedUp) {
    h.root()->scrollTo(-100000, 0);
    h.wait(0.3);
    // Another item dropped on the closed door falls to the floor; so does the freezer's star.
    for (const int tag : {0, 2}) {
        // Tag 0 stands for a drink, which then gets tag 1; tag 2 makes a star with the wrong tag.
        common::DynamicNode* other = itemAt(*door(), {400, 200}, {40, 40}, tag ? "D_star" : "D_drinks");
        other->_tag = tag ? tag : 1;
        other->placeStaticNode();
        h.wait(1);
        EXPECT_TRUE(other->isRunning());
        EXPECT_NE(other->getParent(), door());
        EXPECT_EQ(door()->_startActive, 1);
    }
    common::DynamicNode* star = itemAt(*door(), {400, 200}, {40, 40}, "D_star");
    common::ZimoTool::instance().saveData(*star);
    // The record is held on its own because the star node is used up by the drop, and the raw
    // pointer must not be read after that.
    const common::RecordPtr rec = star->_myInfo;
    ASSERT_TRUE(common::ZimoTool::instance().inSavedLayout(rec));
    star->placeStaticNode();
    h.frames(1);
    EXPECT_EQ(door()->_startActive, 2);
    EXPECT_EQ(zk::ST().getNumber("IS_ACTIVE_START"), 2);
    EXPECT_NE(door()->_gate->_activeStar, nullptr);
    EXPECT_EQ(door()->_gate->_activeStar->getPosition(), Labyrinth_gate::kActiveStarPoint);
    EXPECT_FALSE(common::ZimoTool::instance().inSavedLayout(rec));
    int stars = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == "D_star" && o->isRunning() && o->_tag == S_library_door::kMazeStarTag) ++stars;
    EXPECT_EQ(stars, 0);
    // From now on the band opens it.
    tapDoor(30);
    EXPECT_EQ(door()->_status, S_library_door::kOpen);
}

}  // namespace
