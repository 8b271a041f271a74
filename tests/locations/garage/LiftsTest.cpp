/*
 * Puts vehicles and small items on the garage's two lifting pieces, the hoist and the scaled lift,
 * and checks where they end up in the node tree, in position and in the saved record. The hoist is
 * moved by presses on its console or by feedbackEvent directly, with 1 for down and 2 for up; the
 * lift rises when something is put on it and sinks when the last thing is taken. Items are either
 * handed straight to a judging call or carried by a harness touch, for which the piece must first
 * be scrolled into view. Sounds are compared as counts before and after, since the log keeps
 * growing.
 */
#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_crane.h"
#include "locations/korvel_garage/app/garage/node/S_crane_console.h"
#include "locations/korvel_garage/app/garage/node/S_sjyc.h"

namespace {

using garagetest::GarageTest;
using namespace korvel_garage;

class LiftsTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    // These getters search by name each time, so they stay right after a test leaves the garage
    // and enters again; a pointer kept from the earlier visit would not.
    S_crane* crane() const { return h.as<S_crane>("S_crane"); }
    S_crane_console* console() const { return h.as<S_crane_console>("S_crane_console"); }
    S_sjyc* lift() const { return h.as<S_sjyc>("S_sjyc"); }
    D_vehicle* sports() const { return h.as<D_vehicle>("D_vehicle_sportscar"); }
    D_vehicle* karting() const { return h.as<D_vehicle>("D_vehicle_karting"); }
    // A vehicle lifted from the hall with its bottom middle at ref of a piece.
    D_vehicle* lifted(D_vehicle* car, const engine::Node& piece, engine::Vec2 ref) {
        // Picking comes first, and the box and parent are read only afterwards, so the shift is
        // worked out from wherever the picked vehicle now hangs.
        common::ZimoTool::instance().pickNode(*car);
        const engine::Rect box = car->getWorldBoundingBox();
        const engine::Node& parent = *car->getParent();
        // Moves by the difference of two points in the parent's units, so the vehicle's anchor
        // point doesn't matter. With the box's bottom middle at (500, 100) and the target at (700,
        // 150), the position grows by (200, 50).
        car->setPosition(car->getPosition() + parent.convertToNodeSpace(piece.convertToWorldSpace(ref)) -
                         parent.convertToNodeSpace({box.midX(), box.minY()}));
        return car;
    }
    void showCrane() {
        // Brings the hoist to 400 from the view's left edge: at x 3000 the root scrolls to -2600.
        h.root()->scrollTo(-(crane()->getPositionX() - 400), 0);
        h.frames(1);
    }
};

TEST_F(LiftsTest, TheHoistTakesOneVehicleWithinItsWindowAndTheExcavatorOffset) {
    ASSERT_NE(crane(), nullptr);
    // The layer's own reference must lead to the same hoist that the name search finds.
    EXPECT_EQ(main()->_crane->lock().get(), crane());
    struct Case {
        double x;
        bool taken;
    };
    // The window is open at both ends: -50 and 180 are refused, -49 and 179 taken. The refused
    // drops come first, while the hoist is still empty.
    for (const Case c : {Case{-50, false}, Case{180, false}, Case{-49, true}, Case{179, true}}) {
        D_vehicle* car = lifted(sports(), *crane(), {c.x, 50});
        // The return value is true for refused drops too, so only the parent tells whether the
        // hoist took the vehicle.
        EXPECT_TRUE(crane()->staticJudgeNode(*car));
        EXPECT_EQ(car->getParent() == crane(), c.taken) << c.x;
        h.wait(1);
    }
    // Held: at (65, -25) on the lowered hoist. A second vehicle goes to the floor.
    ASSERT_EQ(sports()->getParent(), crane());
    // The last drop was at 179, yet the record says 65: a taken vehicle is moved to the hoist's
    // fixed spot and does not keep its drop x.
    EXPECT_NEAR(sports()->_myInfo->params["position"][0].get<double>(), 65, 1e-9);
    // Dropped at 65, well inside the window, so only the vehicle already there can be the reason
    // for the refusal.
    D_vehicle* second = lifted(karting(), *crane(), {65, 50});
    crane()->staticJudgeNode(*second);
    EXPECT_NE(second->getParent(), crane());
}

TEST_F(LiftsTest, AnExcavatorIsJudgedAndPlaced140FurtherRight) {
    auto* exc = h.as<D_vehicle>("D_vehicle_excavator");
    ASSERT_NE(exc, nullptr);
    exc->_sizeX = 1;
    // 91 less the excavator's offset of 140 is -49, the leftmost x tried above that is still
    // taken. It then rests at 65 + 140 = 205.
    lifted(exc, *crane(), {-49 + 140, 50});
    EXPECT_TRUE(crane()->staticJudgeNode(*exc));
    EXPECT_EQ(exc->getParent(), crane());
    h.wait(1);
    EXPECT_NEAR(exc->_myInfo->params["position"][0].get<double>(), 65 + 140, 1e-9);
}

TEST_F(LiftsTest, ASmallItemNearTheSpotIsPushedAsideThenDropped) {
    // Its middle is 7 left of 237, so it goes to the left, from 230 to 200.
    common::DynamicNode* small = itemAt(*crane(), {230, 200}, {40, 20});
    const double x0 = small->getPositionX();
    EXPECT_TRUE(crane()->placeJudge(*small));
    EXPECT_NEAR(small->getPositionX(), x0 - 30, 1e-9) << "left of 237: moved left by 40 / 2 + 10";
    // Wider than the others at 120, and placed right on 237: this one is turned down.
    common::DynamicNode* wide = itemAt(*crane(), {237, 200}, {120, 20});
    EXPECT_FALSE(crane()->placeJudge(*wide));
    // Only 3 right of 237, so the same distance of 40 / 2 + 10 = 30 now counts to the right, from
    // 240 to 270.
    common::DynamicNode* right = itemAt(*crane(), {240, 200}, {40, 20});
    const double r0 = right->getPositionX();
    crane()->placeJudge(*right);
    EXPECT_NEAR(right->getPositionX(), r0 + 30, 1e-9);
}

TEST_F(LiftsTest, TheConsoleRaisesAndLowersWithItsSoundsAndTimes) {
    showCrane();
    D_vehicle* car = lifted(sports(), *crane(), {65, 50});
    crane()->staticJudgeNode(*car);
    h.wait(0.5);
    // Taken after the vehicle is on, so that only sounds from the presses below are counted.
    const int up = plays(S_crane::kUpSound), down = plays(S_crane::kDownSound);
    const int c2 = plays(S_crane_console::kSound2);
    const engine::Vec2 rightHalf = console()->convertToWorldSpace({140, 30});
    console()->onTouchBegan2(rightHalf.x, rightHalf.y, {});
    // A second press while the hoist is already rising: the console clicks again, but the rise is
    // not started anew.
    console()->onTouchBegan2(rightHalf.x, rightHalf.y, {});
    EXPECT_EQ(plays(S_crane_console::kSound2), c2 + 2);
    EXPECT_EQ(plays(S_crane::kUpSound), up + 1) << "the hoist rises once";
    EXPECT_EQ(crane()->_status, S_crane::kUp);
    EXPECT_EQ(crane()->_myInfo->params["status"], S_crane::kUp);
    // Half way up (the platform from -5 to 95 at 120 a second), lower it.
    h.wait(0.5);
    const double reached = crane()->platformY();
    EXPECT_GT(reached, 40);
    EXPECT_LT(reached, 60);
    const engine::Vec2 leftHalf = console()->convertToWorldSpace({20, 30});
    console()->onTouchBegan2(leftHalf.x, leftHalf.y, {});
    EXPECT_EQ(plays(S_crane::kDownSound), down + 1);
    // The time down is reckoned from height 0, not from the rest at -5: from 55 it is 55 / 120,
    // about 0.46 s. The two checks, 0.05 s before and 0.05 s after that moment, close in on the
    // arrival.
    h.wait(reached / S_crane::kSpeed - 0.05);
    EXPECT_GT(crane()->platformY(), S_crane::kPlatformRest);
    h.wait(0.1);
    EXPECT_NEAR(crane()->platformY(), S_crane::kPlatformRest, 1e-6);
    EXPECT_NEAR(car->getPositionY(), S_crane::kCarDownY, 1e-6);
    // Raised fully, the vehicle stands at 80.
    crane()->feedbackEvent(2);
    // The full way of 100 units at 120 a second takes about 0.83 s, so one second is enough.
    h.wait(1);
    EXPECT_NEAR(crane()->platformY(), 95, 1e-6);
    EXPECT_NEAR(car->getPositionY(), S_crane::kCarUpY, 1e-6);
    // A lowering within the first 5 units of a rise takes no time.
    crane()->feedbackEvent(1);
    h.wait(1);
    crane()->feedbackEvent(2);
    // Two frames at 120 a second lift the platform by at most 4, from -5 to -1, so it is still
    // below 0 as the next line demands.
    h.frames(2);
    ASSERT_LT(crane()->platformY(), 0);
    crane()->feedbackEvent(1);
    h.frames(1);
    EXPECT_NEAR(crane()->platformY(), S_crane::kPlatformRest, 1e-6);
    EXPECT_EQ(crane()->_status, S_crane::kDown);
}

TEST_F(LiftsTest, TheHoistAndItsVehicleComeBackAsLeftOverTwoVisits) {
    D_vehicle* car = lifted(sports(), *crane(), {65, 50});
    // The hoist rises empty here, so the vehicle gets its height from the drop and not from riding
    // up.
    crane()->feedbackEvent(2);
    h.wait(1);
    crane()->staticJudgeNode(*car);  // dropped on the raised hoist: at 75
    h.wait(0.5);
    EXPECT_NEAR(car->getPositionY(), 75, 1e-6);
    h.leave();
    const int sounds = plays(S_crane::kUpSound);
    h.enter("Garage");
    h.wait(0.2);
    EXPECT_EQ(crane()->_status, S_crane::kUp);
    EXPECT_NEAR(crane()->platformY(), 95, 1e-6);
    // It was left at 75, its drop height, but comes back at kCarUpY: the restore sets the height
    // by the hoist's status, not by the saved y.
    EXPECT_NEAR(sports()->getPositionY(), S_crane::kCarUpY, 1e-6);
    EXPECT_EQ(console()->pressed(), 2);
    EXPECT_EQ(plays(S_crane::kUpSound), sounds) << "no sound on restore";
    // Lowered and left: on the next visit the vehicle stands on the lowered platform,
    // not floating at its drop height.
    crane()->feedbackEvent(1);
    h.wait(1);
    h.leave();
    h.enter("Garage");
    h.wait(0.2);
    EXPECT_EQ(crane()->_status, S_crane::kDown);
    EXPECT_EQ(console()->pressed(), 1);
    ASSERT_EQ(sports()->getParent(), crane());
    EXPECT_NEAR(sports()->getPositionY(), S_crane::kCarDownY, 1e-6);
}

TEST_F(LiftsTest, TheLiftTakesThingsToTwentyChildrenAndNothingBesideAVehicle) {
    ASSERT_NE(lift(), nullptr);
    EXPECT_DOUBLE_EQ(lift()->getScaleX(), S_sjyc::kScale);
    // Fourteen drinks fit beside its six pictures; the fifteenth goes to the floor.
    for (int i = 0; i < 15; ++i) {
        // The drinks stand 25 apart from x 100 to 450, inside the lift's window, so only the
        // number of children can refuse the last one.
        common::DynamicNode* d = itemAt(*lift(), {100.0 + 25 * i, 150}, {20, 20});
        EXPECT_TRUE(lift()->staticJudgeNode(*d));
        // Six pictures and fourteen drinks make the twenty of kMaxChildren; i = 14 is the
        // fifteenth drink.
        EXPECT_EQ(d->getParent() == lift(), i < 14) << i;
    }
    EXPECT_EQ(lift()->_status, S_sjyc::kUp);
    EXPECT_EQ(lift()->getChildrenCount(), S_sjyc::kMaxChildren);
}

TEST_F(LiftsTest, TheLiftsDropRuleWindowBandAndCentre) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        double w;
        std::optional<engine::Vec2> at;
    };
    // The drop point decides whether the lift takes the item at all, and only then is it pulled
    // into the band. The left limits fit 150 - w / 2: 140 for a width of 20, 100 for a width of
    // 100. Heights are held between 85 and 200.
    const Case cases[] = {
        {"left of the left edge", {-0.01, 150}, 20, std::nullopt},
        {"right of the right edge", {590.01, 150}, 20, std::nullopt},
        {"just inside the left edge", {0.01, 150}, 20, engine::Vec2{140, 150}},
        {"inside, kept", {300, 150}, 20, engine::Vec2{300, 150}},
        {"low, up to 85", {300, 10}, 20, engine::Vec2{300, 85}},
        {"high, down to 200", {300, 260}, 20, engine::Vec2{300, 200}},
        {"near the left end, band widens with width", {20, 150}, 100, engine::Vec2{100, 150}},
        {"near the right end", {580, 150}, 100, engine::Vec2{500, 150}},
    };
    for (const Case& c : cases) {
        common::DynamicNode* d = itemAt(*lift(), c.ref, {c.w, 20});
        auto t = lift()->target(*d);
        // Must stop the test on a mismatch, because the lines below read both optionals once t has
        // a value.
        ASSERT_EQ(t.has_value(), c.at.has_value()) << c.what;
        if (t) {
            EXPECT_NEAR(t->x, c.at->x, 1e-6) << c.what;
            EXPECT_NEAR(t->y, c.at->y, 1e-6) << c.what;
        }
        // The loop never puts the item on the lift, so it is taken off the world root by hand
        // before the next case.
        d->removeFromParent(true);
    }
    // A vehicle goes to the centre; with a vehicle on it, nothing more is taken.
    D_vehicle* car = lifted(sports(), *lift(), {200, 150});
    ASSERT_EQ(lift()->target(*car), S_sjyc::kCentre);
    lift()->staticJudgeNode(*car);
    EXPECT_TRUE(lift()->isHasCar());
    // The table above accepts this same spot and width, so it is the vehicle that makes the lift
    // refuse.
    common::DynamicNode* d = itemAt(*lift(), {300, 150});
    EXPECT_FALSE(lift()->target(*d).has_value());
}

TEST_F(LiftsTest, TheLiftRisesOnAPutAndComesDownWhenTheLastThingGoes) {
    // The lowered height is noted before anything is put on; the rise is only 10 units above it.
    const double y0 = lift()->_platform->getPositionY();
    common::DynamicNode* d = itemAt(*lift(), {300, 150});
    const int ups = plays(S_sjyc::kUpSound);
    lift()->staticJudgeNode(*d);
    h.wait(0.6);
    EXPECT_EQ(lift()->_status, S_sjyc::kUp);
    EXPECT_NEAR(lift()->_platform->getPositionY(), y0 + 10, 1e-6);
    EXPECT_GT(lift()->_light[0]->getOpacity(), 100);
    EXPECT_EQ(plays(S_sjyc::kUpSound), ups) << "placing plays no sound";
    // The touch below goes through the screen, so the lift has to be in view, and the item's
    // centre is read only after the scroll.
    h.root()->scrollTo(-(lift()->getPositionX() - 400), 0);
    h.frames(1);
    const engine::Vec2 at = test::Harness::centreOf(*d);
    h.down(at);
    ASSERT_EQ(h.root()->carried(1), d);
    // The finger is still down: being picked up is enough to empty the lift and lower it, before
    // the item is let go anywhere.
    h.wait(0.6);
    EXPECT_EQ(lift()->_status, S_sjyc::kDown);
    EXPECT_NEAR(lift()->_platform->getPositionY(), y0, 1e-6);
    EXPECT_EQ(lift()->_light[0]->getOpacity(), 0);
    h.up(at);
    h.wait(1);
    // Only feedbackEvent plays the sounds, once per change.
    const int status = lift()->_status;
    const char* other = status == S_sjyc::kUp ? S_sjyc::kDownSound : S_sjyc::kUpSound;
    const int before = plays(other);
    lift()->feedbackEvent(status);
    // Of the two calls, the first repeats the present status and the second changes it; together
    // they may add only one play of the other sound.
    lift()->feedbackEvent(status == S_sjyc::kUp ? S_sjyc::kDown : S_sjyc::kUp);
    EXPECT_EQ(plays(other), before + 1);
    EXPECT_NE(lift()->_status, status);
}

TEST_F(LiftsTest, TheLiftComesBackRaisedWithWhatItHolds) {
    common::DynamicNode* d = itemAt(*lift(), {300, 150});
    lift()->staticJudgeNode(*d);
    h.wait(1);
    h.leave();
    h.enter("Garage");
    h.wait(1);
    EXPECT_EQ(lift()->_status, S_sjyc::kUp);
    // This count leaves out the lift's own six pictures, unlike getChildrenCount in the test of
    // twenty.
    EXPECT_EQ(common::ZimoTool::instance().getNodeChildNum(*lift()), 1);
    EXPECT_GT(lift()->_light[0]->getOpacity(), 100);
}

}  // namespace

namespace {

// A vehicle taken off the hoist while the hoist still raises it and let go on the floor
// stands where it was let go: the hoist's move does not carry it on to the raised height
// (in the floor's units, far off at the hall's left end).
TEST_F(LiftsTest, AVehicleTakenOffTheRisingHoistStaysWhereItIsLetGo) {
    D_vehicle* car = lifted(sports(), *crane(), {65, 50});
    crane()->staticJudgeNode(*car);
    h.wait(1);
    ASSERT_EQ(car->getParent(), crane());
    showCrane();
    const engine::Rect desk = console()->getWorldBoundingBox();
    h.tap({desk.maxX() - 10, desk.midY()});
    // About 36 of the 100 units are done by now, so the vehicle is taken off in mid-rise.
    h.wait(0.3);
    ASSERT_EQ(crane()->_status, S_crane::kUp);
    const engine::Vec2 from = h.centreOf(*car);
    h.drag(from, from + engine::Vec2{-250, -60}, 8);
    // Well past the end of the rise, so a move still acting on the vehicle would have shown
    // itself.
    h.wait(2);
    ASSERT_NE(car->getParent(), crane());
    // The drop wrote this place in the units of the new parent; a leftover move of the hoist would
    // pull the node away from it.
    const engine::Vec2 saved = common::Params::point(car->_myInfo->params, "position", {});
    EXPECT_NEAR(car->getPositionX(), saved.x, 1e-6);
    EXPECT_NEAR(car->getPositionY(), saved.y, 1e-6);
    EXPECT_GT(car->getWorldBoundingBox().maxX(), 0) << "on screen";
}

}  // namespace

namespace {

// A vehicle put back on the hoist while the hoist comes down or goes up rides on with the
// platform to the height of the hoist's status, rather than hanging where it was put.
TEST_F(LiftsTest, AVehiclePutOnTheMovingHoistRidesOnWithThePlatform) {
    struct Case {
        const char* what;
        int first, then;  // the console buttons: the hoist's status first, then the move
        double height;    // where the vehicle ends, in the hoist's units
    };
    const Case cases[] = {{"coming down", 2, 1, S_crane::kCarDownY}, {"going up", 1, 2, S_crane::kCarUpY}};
    D_vehicle* car = lifted(sports(), *crane(), {65, 50});
    crane()->staticJudgeNode(*car);
    h.wait(1);
    showCrane();
    const engine::Rect desk = console()->getWorldBoundingBox();
    // Taps 10 inside the console's right edge for button 2 and its left edge for button 1, at half
    // height.
    auto press = [&](int button) { h.tap({button == 2 ? desk.maxX() - 10 : desk.minX() + 10, desk.midY()}); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(c.first);
        // Longer than a full travel of about 0.83 s, so the hoist stands still before the move
        // under test begins.
        h.wait(1.5);
        press(c.then);
        // The platform has gone about 24 units, to near 71 on the way down or 19 on the way up,
        // and is still moving when the vehicle is picked up and put back.
        h.wait(0.2);
        const engine::Vec2 from = h.centreOf(*car);
        h.down(from);
        ASSERT_EQ(h.root()->carried(1), car);
        // Only upwards, so the vehicle is still over the hoist when let go, but no longer at the
        // platform's height.
        h.move(from + engine::Vec2{0, 30});
        h.up(from + engine::Vec2{0, 30});
        ASSERT_EQ(car->getParent(), crane());
        // Enough for the rest of the travel; the vehicle must end at the height for the final
        // status, not 30 above where it was picked up.
        h.wait(2);
        EXPECT_NEAR(car->getPositionY(), c.height, 1e-6);
    }
}

}  // namespace
