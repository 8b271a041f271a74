/*
 * Tests the park's toilet block, whose pieces act on one another. A character dropped on the door
 * goes to the seat while the door is open and to the floor in front while it is closed; the seat
 * tells the door whether it is taken, and the door shows that once it shuts. Opening the door also
 * bobs the tissue of the second box. Many tests call the handlers straight, while the ones with a
 * finger go through the scene and first bring the cabin onto the screen.
 */
#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/S_carton.h"
#include "locations/korvel_mermaidpark/app/park/node/S_closestool.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_door.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_light.h"
#include "support/TouchPoint.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// Leaves entering the park to each test, so that a test can set the night flag first. The
// accessors look their piece up at every call and so stay right after a return or a fresh park,
// unlike a pointer kept from before.
class ParkToiletTest : public ParkTest {
protected:
    S_toilet* cabin() const { return h.as<S_toilet>("S_toilet"); }
    S_toilet_door* door() const { return h.as<S_toilet_door>("S_toilet_door"); }
    S_closestool* seat() const { return h.as<S_closestool>("S_closestool"); }
    S_toilet_light* light() const { return h.as<S_toilet_light>("S_toilet_light"); }
    // Box A (built first) and box B.
    S_carton* box(int n) const { return h.as<S_carton>("S_carton", n); }
    // Middle of the node's lower edge in the piece's coordinates. It starts from the world box, so
    // the node's scale counts and its parent does not matter.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
    // doorEvent turns the door over, so call this on a closed door. Opening sets the status at
    // once and needs no wait. A failed assertion in here ends the helper but not the test that
    // called it.
    void openDoor() {
        door()->doorEvent();
        ASSERT_EQ(door()->_status, S_toilet_door::kOpen);
    }
    // Waits out the 0.15 s squash, so that the door is ready for its next change and shows its
    // sign.
    void closeDoor() {
        door()->doorEvent();
        h.wait(0.2);
        ASSERT_EQ(door()->_status, S_toilet_door::kClosed);
    }
    // The tissue hanging under a box.
    static common::DynamicNode* tissue(const S_carton& b) {
        // Null when no tissue hangs there, as after a pull until the new one is built.
        for (const auto& c : b.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_paper") return d;
        return nullptr;
    }
};

TEST_F(ParkToiletTest, TheBlockRegistersItsPiecesAndStartsClosedVacantAndLit) {
    enter();
    ASSERT_NE(cabin(), nullptr);
    EXPECT_EQ(main()->_toiletDoor.lock().get(), door());
    EXPECT_EQ(main()->_closestool.lock().get(), seat());
    EXPECT_EQ(main()->_carton.lock().get(), box(2));  // the last box built
    EXPECT_EQ(door()->_status, S_toilet_door::kClosed);
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kVacant);
    EXPECT_EQ(door()->getPictureName(), "park/static/toilet/door/frame1/1.png");
    EXPECT_TRUE(light()->_lightNode->isVisible());
    EXPECT_TRUE(light()->_ignoreDetect);
    EXPECT_TRUE(box(1)->_ignoreDetect);
    EXPECT_FALSE(cabin()->_nightNode->isVisible());
}

// What the door answers and where the node lands are two things: closed, it answers true and puts
// the child on the floor; open, it answers false for what the seat cannot take, and the node does
// not reach the seat.
TEST_F(ParkToiletTest, TheDoorsDropRule) {
    struct Case {
        const char* name;
        bool open;
        const char* kind;  // nullptr: an item
        bool seatTaken;
        bool taken;    // what the door answers
        bool onSeat;
    };
    const Case cases[] = {
        {"closed: a child goes to the floor in front of the cabin", false, "child", false, true, false},
        {"open: a child sits", true, "child", false, true, true},
        {"open: an adult sits 5 lower", true, "adult", false, true, true},
        {"open: an item is refused", true, nullptr, false, false, false},
        {"open: a second character is refused", true, "child", true, false, false},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPark();
        if (c.open) openDoor();
        if (c.seatTaken) {
            // No wait follows, so the seat has to count as taken from the moment it accepts, not
            // from the landing.
            ASSERT_TRUE(door()->staticJudgeNode(*roleAt(*door(), {60, 20}, "child", "9")));
        }
        common::DynamicNode* node = c.kind ? roleAt(*door(), {60, 20}, c.kind) : dropAt(*door(), {60, 20}, {30, 30});
        // Read before the drop, from the unscaled size: the sitter sinks by a share of this
        // height, not of the 0.85 it is shown at.
        const double height = node->getContentSize().height;
        EXPECT_EQ(door()->staticJudgeNode(*node), c.taken);
        h.wait(1);
        EXPECT_EQ(node->getParent() == seat(), c.onSeat);
        if (c.onSeat) {
            const double dy = common::RoleNode::sitDropOf(c.kind) * height;
            const engine::Vec2 at = bottomIn(*seat(), *node);
            EXPECT_NEAR(at.x, 54, 1e-6);
            // With a height H and a share s the bottom lies at 72 - s * H for a child and 67 - s *
            // H for an adult. A share of 0.1 and a height of 80 would give 64 and 59.
            EXPECT_NEAR(at.y, (std::string(c.kind) == "adult" ? 67 : 72) - dy, 1e-6);
            EXPECT_NEAR(node->getScaleX(), 0.85, 1e-9);
            EXPECT_EQ(node->_status, 2);
            // The cast holds because a row that ends on the seat names a kind, so the node came
            // from roleAt.
            EXPECT_EQ(dynamic_cast<common::RoleNode*>(node)->_amazedCount, 1);
            EXPECT_EQ(door()->_useStatus, S_toilet_door::kOccupied);
            EXPECT_FALSE(seat()->_canTouch);
        } else if (!c.open) {
            EXPECT_LT(node->getWorldBoundingBox().minY(), cabin()->getWorldBoundingBox().minY());
            EXPECT_EQ(door()->_useStatus, S_toilet_door::kVacant);
        }
    }
}

TEST_F(ParkToiletTest, TheSignFollowsTheSeatAndShowsWhenTheDoorCloses) {
    enter();
    openDoor();
    auto* child = roleAt(*seat(), {54, 72}, "child");
    ASSERT_TRUE(seat()->staticJudgeNode(*child));
    h.wait(1);
    // The open door keeps its picture; the sign shows once it closes.
    EXPECT_EQ(door()->getPictureName(), S_toilet_door::kOpenPicture);
    closeDoor();
    EXPECT_EQ(door()->getPictureName(), "park/static/toilet/door/frame2/1.png");
    openDoor();
    // Picking up the sitter stands it up, makes the seat touchable and turns the sign to vacant.
    // The door is open here, so the picture follows at the next closing.
    seat()->roleTouchBegan(*child);
    EXPECT_EQ(child->_status, 1);
    EXPECT_FALSE(child->_ignoreDetect);
    EXPECT_TRUE(seat()->_canTouch);
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kVacant);
    closeDoor();
    EXPECT_EQ(door()->getPictureName(), "park/static/toilet/door/frame1/1.png");
    // A standing character picked up changes nothing.
    seat()->roleTouchBegan(*child);
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kVacant);
    // Without an argument the sign turns over.
    door()->changeStatus();
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kOccupied);
    EXPECT_EQ(door()->param("useStatus")->get<int>(), 2);
}

TEST_F(ParkToiletTest, AWideSitterDropsWhatItHoldsANarrowerOneIsNoDropTarget) {
    enter();
    // One apart, to land on both sides of kFallWidth; a sitter exactly that wide already counts as
    // wide.
    for (double width : {240.0, 239.0}) {
        SCOPED_TRACE(width);
        freshPark();
        auto* child = roleAt(*seat(), {54, 72}, "child");
        // Sized so that its box with its children is exactly this wide on the screen.
        const double k = child->getCascadeBoundingBox().size.width / child->getContentSize().width;
        child->setContentSize({width / k, 80});
        auto cup = common::ZimoTool::instance().loadUI(common::Record::make("D_flower", {{"position", {20, 40}}}), child);
        ASSERT_NE(cup, nullptr);
        // Small enough to stay within the child's box; a cup sticking out would widen the cascade
        // box, which the assertion below would catch.
        cup->setContentSize({10, 10});
        ASSERT_NEAR(child->getCascadeBoundingBox().size.width, width, 1e-6);
        ASSERT_TRUE(seat()->staticJudgeNode(*child));
        h.wait(1);
        if (width >= S_closestool::kFallWidth) {
            EXPECT_NE(cup->getParent(), child);
            EXPECT_FALSE(child->_ignoreDetect);
        } else {
            EXPECT_EQ(cup->getParent(), child);
            EXPECT_TRUE(child->_ignoreDetect);
        }
    }
}

TEST_F(ParkToiletTest, ASitterStartsAFlushAfterOneAndAHalfSeconds) {
    enter();
    ASSERT_TRUE(seat()->staticJudgeNode(*roleAt(*seat(), {54, 72}, "child")));
    EXPECT_TRUE(seat()->isFlushing());
    // 1.4 s and then 1.6 s in all stand on either side of the 1.5 s delay. isFlushing is true from
    // the start, before any sound.
    h.wait(1.4);
    EXPECT_EQ(plays(common::S_baseClosestool::kFlushSound), 0);
    h.wait(0.2);
    EXPECT_EQ(plays(common::S_baseClosestool::kFlushSound), 1);
    h.wait(common::ToiletFlush::kLength);
    EXPECT_FALSE(seat()->isFlushing());
}

TEST_F(ParkToiletTest, ASeatRestoredWithItsSitterIsTakenAndAGoneSitterFreesIt) {
    enter();
    openDoor();
    auto* child = roleAt(*seat(), {54, 72}, "child");
    ASSERT_TRUE(seat()->staticJudgeNode(*child));
    h.wait(1);
    comeBack();
    EXPECT_EQ(door()->_status, S_toilet_door::kOpen);
    EXPECT_EQ(door()->getPictureName(), S_toilet_door::kOpenPicture);
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kOccupied);
    // Nobody sat down in this visit; the refusal comes from the sitter that was restored with the
    // seat.
    EXPECT_FALSE(seat()->staticJudgeNode(*roleAt(*seat(), {54, 72}, "child", "9")));
    // The sitter leaves the scene without being picked up: the seat is free again.
    common::RoleNode* sitter = nullptr;
    for (const auto& c : seat()->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get()); r && r->isRole()) sitter = r;
    ASSERT_NE(sitter, nullptr);
    // Removes the record and then the node. The seat's roleTouchBegan is not called, so the seat
    // has to find out for itself that the sitter is gone.
    common::ZimoTool::instance().removeData(*sitter);
    sitter->removeFromParent(true);
    EXPECT_TRUE(seat()->staticJudgeNode(*roleAt(*seat(), {54, 72}, "child", "10")));
}

TEST_F(ParkToiletTest, DoorTapsDuringAChangeAreIgnoredAndTheStatusIsKept) {
    enter();
    const engine::TouchEvent none{};
    door()->onTouchBegan2(0, 0, none);
    EXPECT_EQ(door()->_status, S_toilet_door::kOpen);
    EXPECT_EQ(plays(S_toilet_door::kOpenSound), 1);
    // Opening locks nothing, so this tap counts although no time has passed. The next one falls
    // into the squash and is ignored; otherwise the door would be open again.
    door()->onTouchBegan2(0, 0, none);  // closes: the squash takes 0.15 s
    door()->onTouchBegan2(0, 0, none);
    EXPECT_EQ(door()->_status, S_toilet_door::kClosed);
    EXPECT_EQ(plays(S_toilet_door::kCloseSound), 1);
    h.wait(0.2);
    door()->onTouchBegan2(0, 0, none);
    EXPECT_EQ(door()->_status, S_toilet_door::kOpen);
    comeBack();
    EXPECT_EQ(door()->_status, S_toilet_door::kOpen);
    EXPECT_EQ(door()->getPictureName(), S_toilet_door::kOpenPicture);
}

TEST_F(ParkToiletTest, TheFirstLightTapOfEveryVisitDarkensIt) {
    enter();
    const engine::TouchEvent none{};
    light()->onTouchBegan2(0, 0, none);
    EXPECT_EQ(light()->_state, S_toilet_light::kDark);
    EXPECT_FALSE(light()->_lightNode->isVisible());
    EXPECT_EQ(plays(S_toilet_light::kOffSound), 1);
    light()->onTouchBegan2(0, 0, none);
    EXPECT_TRUE(light()->_lightNode->isVisible());
    EXPECT_EQ(plays(S_toilet_light::kOnSound), 1);
    // Leaves the light dark. The return shows it lit all the same, so its state is not carried
    // over and the next tap darkens it.
    light()->onTouchBegan2(0, 0, none);
    comeBack();
    EXPECT_TRUE(light()->_lightNode->isVisible());
    light()->onTouchBegan2(0, 0, none);
    EXPECT_FALSE(light()->_lightNode->isVisible());
}

TEST_F(ParkToiletTest, APulledTissueIsFollowedByATagNineTissueAtItsRestingPoint) {
    enter();
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        freshPark();
        S_carton* b = box(n);
        common::DynamicNode* first = tissue(*b);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getLocalZOrder(), -1);
        // The tissue box 2 starts with hangs at (29.5, -32), the one that follows at (15, -30): a
        // replacement does not take over the place of the one pulled.
        if (n == 2) {
            EXPECT_NEAR(first->getPositionX(), 29.5, 1e-9);
            EXPECT_NEAR(first->getPositionY(), -32, 1e-9);
        }
        auto keep = first->shared_from_this();
        b->nodeTouchBegan(*first);
        b->nodeTouchBegan(*first);  // reported twice: one new tissue
        EXPECT_EQ(first->getPictureName(), S_carton::kPulledPicture);
        // The pulled tissue goes with the child's finger.
        first->changeParent(h.root(), 0);
        h.wait(1);
        int tissues = 0;
        common::DynamicNode* fresh = nullptr;
        for (const auto& c : b->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_paper") {
                ++tissues;
                fresh = d;
            }
        ASSERT_EQ(tissues, 1);
        EXPECT_EQ(fresh->_tag, 9);
        EXPECT_NEAR(fresh->getPositionX(), 15, 1e-9);
        EXPECT_NEAR(fresh->getPositionY(), -30, 1e-9);
        EXPECT_EQ(fresh->getLocalZOrder(), -1);
        EXPECT_EQ(b->_paperNum, 0);  // the park's boxes count nothing
    }
}

TEST_F(ParkToiletTest, LeavingDuringTheBounceStillLeavesATissueInTheBox) {
    enter();
    S_carton* b = box(1);
    common::DynamicNode* first = tissue(*b);
    b->nodeTouchBegan(*first);
    first->changeParent(h.root(), 0);
    // Well inside the 0.2 s bounce, so the new tissue is not yet out when the park is left.
    h.wait(0.05);
    comeBack();
    ASSERT_NE(tissue(*box(1)), nullptr);
    EXPECT_EQ(tissue(*box(1))->_tag, 9);
}

TEST_F(ParkToiletTest, OpeningTheDoorBobsBoxBsTissue) {
    enter();
    common::DynamicNode* t = tissue(*box(2));
    ASSERT_NE(t, nullptr);
    const double y = t->getPositionY();
    openDoor();
    h.wait(0.1);
    // A moment in the middle of a movement, hence the wide tolerance; the resting place is checked
    // to a millionth.
    EXPECT_NEAR(t->getPositionY(), y + 12, 0.5);
    h.wait(0.4);
    EXPECT_NEAR(t->getPositionY(), y, 1e-6);
}

TEST_F(ParkToiletTest, TheCabinPutsDropsInFrontAndClearsItsRightSide) {
    struct Case {
        double x;         // bottom centre in the cabin
        double width;
        bool movedRight;
    };
    // At 300 the item moves right by half its own width, 40 / 2 = 20; at 290 it stays, though it
    // is wider.
    const Case cases[] = {{150, 40, false}, {290, 50, false}, {300, 40, true}};
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        freshPark();
        auto* item = dropAt(*cabin(), {c.x, 100}, {c.width, 30});
        const double before = item->getPositionX();
        EXPECT_TRUE(cabin()->staticJudgeNode(*item));
        h.wait(1);
        const double shift = item->getPositionX() - before;
        EXPECT_NEAR(shift, c.movedRight ? c.width / 2 : 0, 1e-6);
        EXPECT_LT(item->getWorldBoundingBox().minY(), cabin()->getWorldBoundingBox().minY());
    }
}

TEST_F(ParkToiletTest, ACharacterPickedUpInTheCabinStandsWithItsWheelchair) {
    enter();
    auto* child = roleAt(*cabin(), {100, 50}, "child", "11");
    // Builds by hand what the pick-up has to undo: a seated character (status 2) in the cabin with
    // its wheelchair hidden.
    child->changeParent(cabin(), 0);
    child->_status = 2;
    child->_wheelchairShown = false;
    cabin()->roleTouchBegan(*child);
    EXPECT_EQ(child->_status, 1);
    EXPECT_TRUE(child->_wheelchairShown);
}

TEST_F(ParkToiletTest, CharactersRestoredLowInTheCabinAreShownSmaller) {
    enter();
    struct Case {
        double bottomY;
        const char* name;
        double scale;  // of the character's size
    };
    // 270 still counts as low and 271 does not. The three names differ because the characters are
    // found again by name after the return.
    const Case cases[] = {{100, "8", S_toilet::kInsideScale}, {270, "9", S_toilet::kInsideScale}, {271, "10", 1}};
    for (const Case& c : cases) {
        common::PlaceParams params;
        params.high = 0;
        cabin()->placeBottomAt(*roleAt(*cabin(), {60, c.bottomY}, "child", c.name), {60, c.bottomY}, params);
    }
    h.wait(1);
    comeBack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottomY);
        common::RoleNode* role = nullptr;
        for (const auto& child : cabin()->getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(child.get()); r && r->_name == c.name) role = r;
        ASSERT_NE(role, nullptr);
        EXPECT_NEAR(role->getScaleX(), c.scale * role->_size, 1e-9);
    }
}

// Through the real touch and drop paths: a finger on the door and on the light reaches
// them, and a character let go over the closed door lands in front of the cabin, over the
// open cabin on the seat.
TEST_F(ParkToiletTest, FingersReachTheDoorAndTheLightAndDropsFindTheSeatThroughTheOpenDoor) {
    enter();
    pieceAtScreenX(*cabin(), 640);
    h.tap(test::Harness::centreOf(*door()));
    h.wait(0.1);
    EXPECT_EQ(door()->_status, S_toilet_door::kOpen);
    h.tap(test::Harness::centreOf(*light()));
    EXPECT_EQ(light()->_state, S_toilet_light::kDark);

    auto* child = roleAt(*seat(), {54, 72}, "child");
    // No piece is named here: the drop itself has to find the seat behind the open door.
    child->placeStaticNode();
    h.wait(1);
    EXPECT_EQ(child->getParent(), seat());
    EXPECT_EQ(door()->_useStatus, S_toilet_door::kOccupied);

    h.tap(test::Harness::centreOf(*door()));
    h.wait(0.3);
    ASSERT_EQ(door()->_status, S_toilet_door::kClosed);
    auto* other = roleAt(*seat(), {54, 72}, "child", "9");
    other->placeStaticNode();
    h.wait(1);
    EXPECT_NE(other->getParent(), seat());
    EXPECT_LT(other->getWorldBoundingBox().minY(), cabin()->getWorldBoundingBox().minY());
}

TEST_F(ParkToiletTest, EnteringAtNightShowsTheCabinsNightFront) {
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    enter();
    h.wait(1.1);
    EXPECT_TRUE(cabin()->_nightNode->isVisible());
    EXPECT_EQ(cabin()->_nightNode->getOpacity(), 255);
    main()->toDay();
    h.wait(2);
    EXPECT_FALSE(cabin()->_nightNode->isVisible());
}

}  // namespace

namespace {

// The door opened while box B's new tissue slides out: the tissue rests where its record
// says once the slide ends, and comes back there.
TEST_F(ParkToiletTest, TheDoorOpenedWhileANewTissueSlidesOutLeavesItAtItsRestingPoint) {
    enter();
    pieceAtScreenX(*cabin(), 400);
    // A finger high on the door, above the tissues.
    auto tapDoor = [this](int status) {
        const engine::Rect b = door()->getWorldBoundingBox();
        h.tap({b.midX(), b.maxY() - 20});
        ASSERT_EQ(door()->_status, status);
    };
    tapDoor(S_toilet_door::kOpen);
    // Lets the bob from this first opening end before the finger takes the tissue.
    h.wait(1);
    S_carton* b = box(2);
    common::DynamicNode* first = tissue(*b);
    ASSERT_NE(first, nullptr);
    const engine::Vec2 from = test::touchPoint(h.root(), *first);
    h.down(from);
    ASSERT_EQ(h.root()->carried(1), first);
    h.move(from + engine::Vec2{0, -60});
    h.up(from + engine::Vec2{0, -60});
    // The box bounces for 0.2 s, then the new tissue slides for 0.4 s; the door closes and
    // opens again on the way, the tissue's slide not yet at its end.
    h.wait(0.2);
    common::DynamicNode* fresh = tissue(*b);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, first);
    tapDoor(S_toilet_door::kClosed);
    // Outlasts the closing squash, yet ends about 0.45 s after the release, while the slide runs
    // from about 0.2 s to 0.6 s.
    h.wait(0.25);
    tapDoor(S_toilet_door::kOpen);
    ASSERT_TRUE(fresh->_placeNodeAction && fresh->_placeNodeAction->isRunning());
    h.wait(1);
    // The second opening bobs the tissue in mid slide; the point it had then must not become its
    // resting place.
    EXPECT_NEAR(fresh->getPositionX(), S_carton::kPaperRest.x, 1e-6);
    EXPECT_NEAR(fresh->getPositionY(), S_carton::kPaperRest.y, 1e-6);
    comeBack();
    ASSERT_NE(tissue(*box(2)), nullptr);
    EXPECT_NEAR(tissue(*box(2))->getPositionX(), S_carton::kPaperRest.x, 1e-6);
    EXPECT_NEAR(tissue(*box(2))->getPositionY(), S_carton::kPaperRest.y, 1e-6);
}

// A tissue taken by a finger while it bobs for the opened door, and put down on the
// floor: it lies where its record says, and comes back there.
TEST_F(ParkToiletTest, ATissueTakenWhileItBobsLiesWhereItsRecordSays) {
    enter();
    pieceAtScreenX(*cabin(), 400);
    common::DynamicNode* hanging = tissue(*box(2));
    ASSERT_NE(hanging, nullptr);
    const engine::Rect b = door()->getWorldBoundingBox();
    h.tap({b.midX(), b.maxY() - 20});
    ASSERT_EQ(door()->_status, S_toilet_door::kOpen);
    // The bob is at its top around 0.1 s, so the tissue is still moving when the finger takes it.
    h.wait(0.05);
    const engine::Vec2 from = test::touchPoint(h.root(), *hanging);
    h.down(from);
    ASSERT_EQ(h.root()->carried(1), hanging);
    const engine::Vec2 to = from + engine::Vec2{0, -120};
    h.move((from + to) / 2);
    h.move(to);
    h.up(to);
    h.wait(2);
    auto lying = [this]() -> common::DynamicNode* {
        // Goes through the tissues by number until there is none left and returns the first that
        // does not hang in a box.
        for (int n = 1; auto* p = h.as<common::DynamicNode>("D_paper", n); ++n)
            if (!dynamic_cast<S_carton*>(p->getParent())) return p;
        return nullptr;
    };
    // Gives the place in the root's space, so that it can be compared over the visits whatever the
    // parent is.
    auto worldOf = [this](const common::DynamicNode& n) {
        return h.root()->convertToNodeSpace(n.getParent()->convertToWorldSpace(n.getPosition()));
    };
    common::DynamicNode* put = lying();
    ASSERT_EQ(put, hanging);
    const engine::Vec2 left = worldOf(*put);
    comeBack();
    common::DynamicNode* back = lying();
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(worldOf(*back).x, left.x, 1);
    EXPECT_NEAR(worldOf(*back).y, left.y, 1);
}

}  // namespace
