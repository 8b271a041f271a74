/*
 * Checks the two toyshop rides, the rocking horse and the spring rider, through their whole cycle.
 * A character or item is put at a point relative to a ride and handed to staticJudgeNode, which
 * seats it or sends it to the floor; roleTouchBegan then lifts the rider off and lets the ride
 * come to rest. Taps, leaving and entering the shop, and a real drag are checked on the same
 * state. A ride takes one rider at a time, so the loops free it and wait before the next case.
 */
#include <string>

#include "ToyshopFixture.h"
#include "common/objects/RoleNode.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/toyshop/node/S_horse.h"
#include "locations/korvel_mall/app/toyshop/node/S_rockingcar.h"

namespace {

using korvel_mall::toyshop::S_horse;
using korvel_mall::toyshop::S_rockingcar;

// Each test enters a shop with both rides free and makes its own characters.
class RidesTest : public toyshoptest::ToyshopTest {
protected:
    S_horse& horse() const { return *h.as<S_horse>("S_horse"); }
    S_rockingcar& car() const { return *h.as<S_rockingcar>("S_rockingcar"); }
    // The point is relative to the piece, so a case stays valid wherever the ride stands in the
    // shop. The result is null if the node made is no RoleNode.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref, const char* kind = "child",
                             engine::Size size = {40, 80}) {
        return dynamic_cast<common::RoleNode*>(itemAt(piece, ref, size, "R_role", {{"name", "21"}, {"kind", kind}}));
    }
    common::DynamicNode* holdInHand(common::RoleNode& role) {
        common::DynamicNode* toy = itemAt(*h.root(), {0, 0}, {20, 20}, "D_toy");
        // The toy needs an owner between leaving the root and joining the hand; without this
        // pointer removeFromParent could destroy it. Afterwards the hand part owns it, and the
        // returned raw pointer is good only as long as the toy lives.
        auto keep = toy->shared_from_this();
        toy->removeFromParent();
        role.partNode(common::RoleNode::kRightHandPart)->addChild(keep);
        keep->setPosition({0, 0});
        return toy;
    }
    // Looks the rider up among the ride's children, for use after entering again, when pointers
    // from the earlier visit no longer count.
    template <class T>
    static common::RoleNode* riderOf(const T& ride) {
        for (const auto& c : ride.getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
        return nullptr;
    }
};

TEST_F(RidesTest, TheHorseSeatsOneCharacterAndSendsEverythingElseInFrontOrBehind) {
    enter();
    struct Case {
        const char* name;
        bool role;
        engine::Vec2 ref;
        bool seated;
        bool behind;
    };
    // Only a character over the saddle is seated. For the rest the point decides: too high or
    // beside the horse ends behind it, over the saddle or below it ends in front.
    const Case cases[] = {
        {"a character over the saddle", true, {120, 60}, true, false},
        {"an item over the saddle", false, {120, 60}, false, false},
        {"an item high above the horse", false, {120, 171}, false, true},
        {"a character right of the horse", true, {246, 60}, false, true},
        {"a character below the horse", true, {120, -5}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* thing = c.role ? static_cast<common::DynamicNode*>(roleAt(horse(), c.ref))
                                            : itemAt(horse(), c.ref, {40, 40}, "D_toy");
        horse().staticJudgeNode(*thing);
        if (c.seated) {
            EXPECT_EQ(thing->getParent(), &horse());
            EXPECT_EQ(horse()._status, 1);
            EXPECT_NEAR(thing->getScaleX(), S_horse::kRiderScale * thing->_size, 1e-9);
            EXPECT_TRUE(horse()._workAct);
            // This count of 1 holds because the loop has a single seated case and no tap comes
            // before it.
            EXPECT_EQ(plays(S_horse::kRideSound), 1);
            // A second character lands on the floor.
            common::RoleNode* second = roleAt(horse(), c.ref);
            // The horse has its rider still, so the same point that seated the first character
            // refuses this one.
            horse().staticJudgeNode(*second);
            EXPECT_NE(second->getParent(), &horse());
            second->removeFromParent();
            horse().roleTouchBegan(*thing);
            EXPECT_EQ(horse()._status, 0);
            EXPECT_FALSE(horse()._workAct);
        } else {
            EXPECT_NE(thing->getParent(), &horse());
            // Lets the fall end, since the bottom edge is compared only once the thing stands on
            // the floor.
            h.wait(1);
            // In front means below the horse's foot; behind, at the floor point behind it.
            EXPECT_EQ(thing->getBottomY() >= horse().getBottomY(), c.behind);
        }
        thing->removeFromParent();
        // Gives the horse time to swing back to rest before the next case uses it.
        h.wait(0.3);
    }
}

TEST_F(RidesTest, ATallHorseRiderDropsWhatItHoldsAShorterOneKeepsItAndIsNoDropTarget) {
    enter();
    struct Case {
        const char* name;
        double height;  // own height; measured at 0.9
        bool drops;
    };
    // The two heights lie on either side of the limit: 345.6 * 0.9 = 311.04 drops the toy, 343.3 *
    // 0.9 = 308.97 keeps it.
    for (const Case c : {Case{"311 at 0.9", 345.6, true}, Case{"309 at 0.9", 343.3, false}}) {
        SCOPED_TRACE(c.name);
        common::RoleNode* role = roleAt(horse(), {120, 60}, "child", {40, c.height});
        common::DynamicNode* toy = holdInHand(*role);
        horse().staticJudgeNode(*role);
        ASSERT_EQ(role->getParent(), &horse());
        EXPECT_EQ(toy->getParent() != role->partNode(common::RoleNode::kRightHandPart), c.drops);
        if (!c.drops) {
            // A rider that keeps its toy takes no part in detection while it rides, so nothing
            // else can be dropped on it; lifting it off turns detection on again.
            EXPECT_TRUE(role->_ignoreDetect);
        }
        horse().roleTouchBegan(*role);
        EXPECT_FALSE(role->_ignoreDetect);
        // The toy first: it may still be in the character's hand.
        toy->removeFromParent();
        role->removeFromParent();
        h.wait(0.3);
    }
}

TEST_F(RidesTest, TheRiderSmilesAndNodsTheHorseRocksAndComesToRestWhenTheRiderIsTaken) {
    enter();
    common::RoleNode* role = roleAt(horse(), {120, 60});
    horse().staticJudgeNode(*role);
    EXPECT_EQ(role->_happyCount, 1);
    // The rocking starts before the nodding: after 0.4 s the horse has turned and the head has
    // not, after 0.8 s the head has turned too.
    h.wait(0.4);
    common::RolePart* head = role->partNode(common::RoleNode::kHeadPart);
    EXPECT_DOUBLE_EQ(head->getRotation(), 0);
    EXPECT_GT(horse().getRotation(), 0);
    h.wait(0.4);
    EXPECT_NE(head->getRotation(), 0);
    // The sound area is centred on the middle of the view, in the root's own units. With the root
    // at x = -200, a window 1280 wide and a scale of 1, that is (200 + 640) / 1 = 840.
    EXPECT_NEAR(zk::sound().soundAreaCenter().x,
                (-h.root()->getPositionX() + engine::Director::instance().getWinSize().width / 2) / h.root()->getScaleX(), 1e-6);
    // A tap on the ridden horse does nothing.
    EXPECT_FALSE(horse().onTouchBegan2(0, 0, {}));
    EXPECT_FALSE(horse()._isTouch);
    // Kept before the rider is lifted, so that the check below asks about this very sound whatever
    // the horse does with its own handle.
    const zk::SoundHandle ride = horse()._snd;
    horse().roleTouchBegan(*role);
    // The head is straight at once, with no frame in between, while the horse itself needs a
    // moment to swing back.
    EXPECT_DOUBLE_EQ(head->getRotation(), 0);
    EXPECT_FALSE(zk::sound().isPlaying(ride));
    h.wait(0.25);
    EXPECT_DOUBLE_EQ(horse().getRotation(), 0);
}

TEST_F(RidesTest, ATapWobblesTheFreeHorseAndAMountingRiderStopsTheWobble) {
    enter();
    horse().onTouchBegan2(0, 0, {});
    EXPECT_TRUE(horse()._isTouch);
    EXPECT_TRUE(horse()._swingAct2);
    // The second tap falls into the running wobble, so the sound is still counted once.
    horse().onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_horse::kRideSound), 1);
    h.wait(0.3);
    common::RoleNode* role = roleAt(horse(), {120, 60});
    horse().staticJudgeNode(*role);
    // The wobble and the ride both turn the horse, so the first has to end when the second begins.
    EXPECT_FALSE(horse()._swingAct2);
    EXPECT_TRUE(horse()._workAct);
}

TEST_F(RidesTest, RidersRideAtOnceAfterReentering) {
    enter();
    horse().staticJudgeNode(*roleAt(horse(), {120, 60}));
    car().staticJudgeNode(*roleAt(car(), {100, 150}));
    // Lets both riders settle before the shop is left.
    h.wait(1);
    reenter();
    common::RoleNode* onHorse = riderOf(horse());
    ASSERT_NE(onHorse, nullptr);
    // Checked without any wait: a restored rider sets the ride going while the shop is being
    // entered.
    EXPECT_EQ(horse()._status, 1);
    EXPECT_TRUE(horse()._workAct);
    // The riding scale is applied once to the character's own size, not again on top of the scale
    // it had when the shop was left.
    EXPECT_NEAR(onHorse->getScaleX(), S_horse::kRiderScale * onHorse->_size, 1e-9);
    ASSERT_NE(riderOf(car()), nullptr);
    EXPECT_TRUE(car()._isWork);
    EXPECT_TRUE(car()._isTouch);
}

TEST_F(RidesTest, TheSpringRiderSeatsByKindAndRefusesOthers) {
    enter();
    struct Case {
        const char* name;
        const char* kind;
        engine::Vec2 ref;
        bool seated;
        double seatY;
    };
    // The last field is the seat's height before the seat drop is taken off; refused cases leave
    // it at 0 and never read it.
    const Case cases[] = {
        {"a child over the car", "child", {100, 150}, true, S_rockingcar::kSeat.y},
        {"an adult sits lower", "adult", {100, 150}, true, S_rockingcar::kAdultSeat.y},
        {"too low", "child", {100, 75}, false, 0},
        {"left of the ride", "child", {-1, 150}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::RoleNode* role = roleAt(car(), c.ref, c.kind);
        car().staticJudgeNode(*role);
        EXPECT_EQ(role->getParent() == &car(), c.seated);
        if (c.seated) {
            // A child sits lower by its kind's seat drop.
            EXPECT_DOUBLE_EQ(role->getPositionY(),
                             c.seatY - common::RoleNode::sitDropOf(c.kind) * role->getContentSize().height);
            EXPECT_TRUE(car()._isWork);
            EXPECT_EQ(role->_happyCount, 1);
            // Tried while the ride is taken, at the very point that has just seated the character.
            common::DynamicNode* item = itemAt(car(), c.ref, {40, 40}, "D_toy");
            car().staticJudgeNode(*item);
            EXPECT_NE(item->getParent(), &car());
            item->removeFromParent();
            car().roleTouchBegan(*role);
            role->removeFromParent();
            // The ride counts as working until the car has come to rest, so the flag is read only
            // after the wait.
            h.wait(0.3);
            EXPECT_FALSE(car()._isWork);
        } else {
            role->removeFromParent();
        }
    }
}

TEST_F(RidesTest, TheSpringRiderBouncesWithItsRiderAndRestsWithin0_2sAfterwards) {
    enter();
    common::RoleNode* role = roleAt(car(), {100, 150});
    car().staticJudgeNode(*role);
    // The mounting sound comes with the seating itself; the riding sound and the rocking follow
    // within 0.3 s.
    EXPECT_EQ(plays(S_rockingcar::kMountSound), 1);
    EXPECT_EQ(car()._car->getPictureName(), S_rockingcar::kCarRidden);
    h.wait(0.3);
    EXPECT_EQ(plays(S_rockingcar::kRideSound), 1);
    EXPECT_TRUE(car()._rockingAct);
    h.wait(0.3);
    EXPECT_NE(car()._car->getPosition(), S_rockingcar::kCarRest);
    // Taps are ignored during the ride.
    EXPECT_FALSE(car().onTouchBegan2(0, 0, {}));
    car().roleTouchBegan(*role);
    // The picture changes back as soon as the rider is lifted, before the car has stopped moving.
    EXPECT_EQ(car()._car->getPictureName(), S_rockingcar::kCarIdle);
    // The car is still coming to rest: a new rider is refused.
    common::RoleNode* early = roleAt(car(), {100, 150});
    car().staticJudgeNode(*early);
    EXPECT_NE(early->getParent(), &car());
    // Slightly more than the rest time, so that the last step has run. The car must then be
    // exactly at its rest point, or small errors would add up from ride to ride.
    h.wait(S_rockingcar::kRestTime + 0.02);
    EXPECT_EQ(car()._car->getPosition(), S_rockingcar::kCarRest);
    EXPECT_FALSE(car()._isWork);
    EXPECT_FALSE(car()._isTouch);
}

TEST_F(RidesTest, ATapBouncesTheFreeSpringRiderOnceIn1_5s) {
    enter();
    EXPECT_TRUE(car().onTouchBegan2(0, 0, {}));
    h.wait(0.5);
    EXPECT_FALSE(car().onTouchBegan2(0, 0, {}));
    EXPECT_EQ(plays(S_rockingcar::kTapSound), 1);
    // 0.5 + 0.95 = 1.45 s after the tap the bounce still runs; 0.1 s later, at 1.55 s, it is over.
    // The refused tap at 0.5 s has not made it longer.
    h.wait(0.95);
    EXPECT_TRUE(car()._isTouch);
    h.wait(0.1);
    EXPECT_FALSE(car()._isTouch);
    EXPECT_EQ(car()._car->getPosition(), S_rockingcar::kCarRest);
    // The spring is stretched during the bounce and has to be back at its full height.
    EXPECT_DOUBLE_EQ(car()._spring->getScaleY(), 1);
}

TEST_F(RidesTest, BothRidesTakeACharacterCarriedOntoThemByTouch) {
    enter();
    for (common::StaticNode* ride : {static_cast<common::StaticNode*>(&car()), static_cast<common::StaticNode*>(&horse())}) {
        SCOPED_TRACE(ride->typeName());
        // Brings the ride's middle to x = 640: a ride at 1100 scrolls the root by -460. Positions
        // are read only after the next frame.
        h.root()->scrollBy(640 - h.centreOf(*ride).x);
        h.frames(1);
        // A character standing on the floor beside the ride, dragged over its seat.
        common::RoleNode* role = roleAt(*ride, {-120, -40});
        const engine::Rect box = role->getWorldBoundingBox();
        // The target for the character's foot: the middle of the ride's width, 120 up in the
        // ride's own units.
        const engine::Vec2 foot = ride->convertToWorldSpace({ride->getContentSize().width / 2, 120});
        // The finger holds the character by its middle, so it travels by the distance from foot to
        // target. With the box's bottom centre at (300, 100), its middle at (300, 140) and the
        // target at (640, 250), the finger moves by (340, 150) and ends at (640, 290).
        h.drag(box.center(), box.center() + (foot - engine::Vec2{box.midX(), box.minY()}));
        h.frames(2);
        EXPECT_EQ(role->getParent(), ride);
    }
    // Read after both drags, which shows that seating the second character has not freed the first
    // ride.
    EXPECT_TRUE(car()._isWork);
    EXPECT_EQ(horse()._status, 1);
}

}  // namespace
