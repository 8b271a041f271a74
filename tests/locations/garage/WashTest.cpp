/*
 * Plays through the garage's wash bay: a shower switched and steered from a console, a wash gun, a
 * wheel-less scrubbing brush on an arm, and the floor and vehicles they act on. The fixture enters
 * the hall and scrolls to the bay. Tests then send touches straight to a piece, or call its tick
 * by hand so that no frame timing enters the result. For the shower, gun and brush, the first tick
 * builds the list of vehicles in range and a later one does the work, so tests that move a vehicle
 * mark the map table dirty before ticking.
 */
#include <cmath>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_wash_area.h"
#include "locations/korvel_garage/app/garage/node/S_wash_area_ground.h"
#include "locations/korvel_garage/app/garage/node/S_wash_car_brush.h"
#include "locations/korvel_garage/app/garage/node/S_wash_gun.h"
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"
#include "locations/korvel_garage/app/garage/node/S_wash_workstation.h"
#include "zk/services/Globals.h"

namespace {

using garagetest::GarageTest;
using namespace korvel_garage;

class WashTest : public GarageTest {
protected:
    // The hall must be entered before it can be scrolled, and the frame run last lets the pieces
    // see the new scroll position before a test reads screen points from them.
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
        // The wash bay (from x 3520) in view.
        h.root()->scrollTo(-3450, 0);
        h.frames(1);
    }
    // Looks the node up afresh on each call, as the four accessors below do. A test that leaves
    // and enters again must call the accessor once more, since a pointer kept from before belongs
    // to the earlier visit.
    S_wash_shower* shower() const { return h.as<S_wash_shower>("S_wash_shower"); }
    S_wash_workstation* console() const { return h.as<S_wash_workstation>("S_wash_workstation"); }
    S_wash_area_ground* ground() const { return h.as<S_wash_area_ground>("S_wash_area_ground"); }
    S_wash_gun* gun() const { return h.as<S_wash_gun>("S_wash_gun"); }
    S_wash_car_brush* brush() const { return h.as<S_wash_car_brush>("S_wash_car_brush"); }
    // The karting put on the floor of the bay, under the shower's nozzle.
    D_vehicle* carUnderShower() {
        auto* car = h.as<D_vehicle>("D_vehicle_karting");
        const double x = shower()->nozzleScreenX();
        const engine::Node* parent = car->getParent();
        // The nozzle's x is a screen coordinate while setPosition works in the parent's space, so
        // the point is converted first; 100 is a height on the screen too.
        const engine::Vec2 at = parent->convertToNodeSpace({x, 100});
        car->setPosition(at);
        // The vehicle was moved directly, without a pick and a drop, so the map table has to be
        // told that its places are out of date.
        common::ZimoTool::instance().markMapTableDirty();
        return car;
    }
    // Taps go straight to the console: the layout has characters standing in front.
    void press(int id) {
        // Ids count from 1 and the list from 0: press(2) taps _btnList[1], the foam button, and
        // press(1) taps the water button. The id is not checked, so it must name an existing
        // button.
        const engine::Vec2 at = test::Harness::centreOf(*console()->_btnList[id - 1].img);
        console()->onTouchBegan2(at.x, at.y, {});
        console()->onTouchEnded2(at.x, at.y, {});
    }
};

TEST_F(WashTest, TheStripRefusesVehiclesAndLaysOtherThingsNoLowerThan130) {
    auto* strip = h.as<S_wash_area>("S_wash_area");
    ASSERT_NE(strip, nullptr);
    // The main node holds the strip weakly, so the reference is locked, and it must lead to the
    // very node found by name.
    EXPECT_EQ(main()->_washArea.lock().get(), strip);
    auto* car = h.as<D_vehicle>("D_vehicle_karting");
    EXPECT_FALSE(strip->staticJudgeNode(*car));
    struct Case {
        double y, rests;
    };
    for (const Case c : {Case{80, 130}, Case{200, 200}}) {
        common::DynamicNode* d = itemAt(*h.root(), {3700, c.y});
        // The floor point is where it stands (inside the floor), so only the line acts.
        const engine::Vec2 floor = common::ZimoTool::instance().getFloorPoint(*d, nullptr, true);
        EXPECT_TRUE(strip->staticJudgeNode(*d));
        h.wait(2);
        // The expected height comes from the item's floor point and not from c.y: a floor point at
        // 80 gives max(80, 130) = 130, while one at 200 stays at 200.
        EXPECT_NEAR(restingPoint(*d).y, std::max(floor.y, 130.0), 1e-6) << c.y;
    }
}

// Goes from foam to water to idle. Foam has its bubble spray but leaves the floor dry; water swaps
// the spray, wets the floor and starts its sound. The console's record follows with 2, 1 and 0,
// which is what a later visit is built from.
TEST_F(WashTest, ModesSwitchWithTheirSprayTheFloorSplashAndSounds) {
    press(2);
    EXPECT_EQ(shower()->_status, S_wash_shower::kFoam);
    EXPECT_EQ(console()->_myInfo->params["status"], 2);
    EXPECT_TRUE(shower()->_hasBubblePar);
    EXPECT_FALSE(ground()->_hasParticle);
    // Counted before the switch, so that the later check sees just the one play added by water,
    // whatever was played earlier.
    const int water = plays(S_wash_shower::kWaterSound);
    press(1);
    EXPECT_EQ(shower()->_status, S_wash_shower::kWater);
    EXPECT_FALSE(console()->_btnList[1].beChoose) << "the foam button pops up";
    EXPECT_TRUE(console()->_btnList[0].beChoose);
    EXPECT_FALSE(shower()->_hasBubblePar);
    EXPECT_TRUE(shower()->_hasParticle);
    EXPECT_TRUE(ground()->_hasParticle);
    EXPECT_EQ(plays(S_wash_shower::kWaterSound), water + 1);
    EXPECT_EQ(console()->_myInfo->params["status"], 1);
    // Pressing the button that is already down switches the shower off instead of starting the
    // mode again.
    press(1);
    EXPECT_EQ(shower()->_status, S_wash_shower::kIdle);
    EXPECT_FALSE(shower()->working());
    EXPECT_FALSE(ground()->_hasParticle);
    EXPECT_EQ(console()->_myInfo->params["status"], 0);
}

TEST_F(WashTest, TheFirstTickBuildsTheListAndTheNextFoamsABubbleWithin120Points) {
    D_vehicle* car = carUnderShower();
    auto bubbles = car->bubbleList();
    ASSERT_FALSE(bubbles.empty());
    press(2);
    // A little more than one tick, so that exactly one has run; the next wait of a full tick then
    // ends just after the second.
    h.wait(S_wash_shower::kTick + 0.02);
    for (auto* b : bubbles) EXPECT_EQ(b->_foam, 0) << "the first tick only builds the list";
    ASSERT_FALSE(shower()->_areaCarTbl.empty());
    h.wait(S_wash_shower::kTick);
    int foamed = 0;
    for (auto* b : bubbles) foamed += b->_foam > 0;
    EXPECT_EQ(foamed, 1) << "the tick ends at the first bubble that takes foam";
    // Horizontal distance only: 119 points to the side is worked on, 120 is not.
    press(2);
    for (auto* b : bubbles) b->_foam = 0;
    for (double side : {119.0, 120.0}) {
        D_bubbleEmptyNode* b = bubbles.front();
        // A tick ends at the first bubble that takes foam, so the other bubbles are filled up.
        // Otherwise one of them could use up the tick and b would stay at 0 even when in range.
        for (auto* o : bubbles)
            if (o != b) o->_foam = D_bubbleEmptyNode::kMaxFoam;  // full: they answer false
        b->_foam = 0;
        // The sideways distance is set in screen coordinates from the nozzle and then converted,
        // so the vehicle's own place and scale do not change the 119 or 120.
        const engine::Vec2 at = b->getParent()->convertToNodeSpace({shower()->nozzleScreenX() + side, 700});
        b->setPosition(at);
        // The press above switched the shower off, so the mode is set by hand and work() is called
        // directly: one call is one tick, and the vehicle list from the earlier ticks serves it.
        shower()->_status = S_wash_shower::kFoam;
        shower()->work();
        EXPECT_EQ(b->_foam > 0, side < 120) << side;
    }
    shower()->_status = S_wash_shower::kIdle;
}

TEST_F(WashTest, WaterRinsesSplashesTheVehicleAndStoppingForgetsIt) {
    D_vehicle* car = carUnderShower();
    for (auto* b : car->bubbleList()) b->_foam = 100;
    press(1);
    // Time for two ticks: the first builds the list and the second rinses.
    h.wait(2 * S_wash_shower::kTick + 0.05);
    EXPECT_EQ(shower()->waterCar(), car);
    EXPECT_TRUE(car->hasWaterParticle());
    int rinsed = 0;
    for (auto* b : car->bubbleList()) rinsed += b->_foam < 100;
    // Foam started at 100 on every bubble, so a value below that can only come from the water.
    EXPECT_GE(rinsed, 1);
    press(1);
    EXPECT_FALSE(car->hasWaterParticle());
    EXPECT_EQ(shower()->waterCar(), nullptr);
}

TEST_F(WashTest, TheNozzleStaysOnTheRailAndTheJoystickMovesItThreeUnitsATick) {
    S_wash_shower* s = shower();
    // The nozzle's position is its middle, so it can come no nearer to an end of the rail than
    // half its width. moveShower takes a distance, and the huge ones below run into both ends.
    const double half = s->_shower->getContentSize().width / 2;
    s->moveShower(-10000);
    EXPECT_NEAR(s->_shower->getPositionX(), half, 1e-9);
    s->moveShower(10000);
    EXPECT_NEAR(s->_shower->getPositionX(), S_wash_shower::kSize.width - half, 1e-9);
    // From the right end this leads to the middle of the rail: (width - half) - (width / 2 - half)
    // = width / 2. The nozzle then has room to move under the joystick without meeting an end.
    s->moveShower(-(S_wash_shower::kSize.width / 2 - half));
    // A joystick touch that does not move tilts nothing.
    const engine::Vec2 stick = console()->_analogStick->convertToWorldSpace({15, 45});
    const double x0 = s->_shower->getPositionX();
    console()->onTouchBegan2(stick.x, stick.y, {});
    EXPECT_TRUE(console()->_touchAnalogStick);
    h.frames(10);
    EXPECT_EQ(console()->_analogStick->getRotation(), 0);
    EXPECT_NEAR(s->_shower->getPositionX(), x0, 1e-9);
    // Tilted fully and held: 30 degrees at most, 3 units a tick.
    console()->onTouchMoved2(stick.x + 200, stick.y, {});
    h.frames(3);
    EXPECT_NEAR(console()->_analogStick->getRotation(), S_wash_workstation::kMaxTilt, 1e-9);
    // Read right before a direct stickTick(), so the 3 units belong to that one call and not to
    // the frames that ran before.
    const double x1 = s->_shower->getPositionX();
    console()->stickTick();
    EXPECT_NEAR(s->_shower->getPositionX() - x1, 3, 1e-9);
    console()->onTouchEnded2(stick.x + 200, stick.y, {});
    h.wait(0.4);
    EXPECT_NEAR(console()->_analogStick->getRotation(), 0, 1e-9) << "it springs back";
}

// The press stores the mode in the console's record. The console built on the next visit reads it
// back, pushes the foam button down and sets the shower working without a touch.
TEST_F(WashTest, TheConsolesModeComesBackOnTheNextVisit) {
    press(2);
    h.leave();
    h.enter("Garage");
    h.frames(2);
    EXPECT_EQ(console()->_status, 2);
    EXPECT_TRUE(console()->_btnList[1].beChoose);
    EXPECT_EQ(shower()->_status, S_wash_shower::kFoam);
    EXPECT_TRUE(shower()->working());
}

TEST_F(WashTest, TheGunStaysInReachSpraysAndGoesBackToItsHolder) {
    ASSERT_EQ(gun()->_categoryName, "s_oiling_gun");
    const double s = zk::Globals::instance().KORVEL_BG_SCALE2;
    const engine::Vec2 rest = test::Harness::centreOf(*gun());
    gun()->onTouchBegan2(rest.x, rest.y, {});
    EXPECT_TRUE(gun()->_hasParticle);
    EXPECT_FALSE(ground()->_hasParticle) << "picking up the gun alone never starts the floor splash";
    // The gun's reach is measured from this point on the wall, in screen coordinates; the
    // distances are multiplied by the background scale s.
    const engine::Vec2 w = gun()->wallScreenPoint();
    gun()->onTouchMoved2(w.x + 100, w.y + 100, {});
    EXPECT_NEAR(gun()->getPositionX(), w.x + 100, 1e-9);
    gun()->onTouchMoved2(w.x - 100 * s, w.y + 100, {});
    // A move out of reach to the left is refused for x alone, so the gun keeps the x of the last
    // move that was accepted.
    EXPECT_NEAR(gun()->getPositionX(), w.x + 100, 1e-9) << "100 left of the wall point: keeps its x";
    // The hall scrolls under it (the wall point goes left): the watch pulls it back
    // within reach at the next frame.
    h.root()->scrollBy(-900);
    h.frames(2);
    // The wall point is read again because w was taken before the scroll. The wall went left,
    // which left the gun too far to the right, so it ends exactly on the right edge of its reach.
    EXPECT_NEAR(gun()->getPositionX(), gun()->wallScreenPoint().x + S_wash_gun::kReachRight * s, 1e-6);
    gun()->onTouchEnded2(w.x - 100 * s, w.y + 100, {});
    EXPECT_FALSE(gun()->_hasParticle);
    // Where the finger let go does not matter: the gun hangs in the hall's root again, at its
    // fixed place and z order.
    EXPECT_EQ(gun()->getParent(), h.root());
    EXPECT_EQ(gun()->getPosition(), (engine::Vec2{3700, 65}));
    EXPECT_EQ(gun()->getLocalZOrder(), S_wash_gun::kRestZ);
    EXPECT_FALSE(gun()->_line->isVisible());
    h.frames(2);
    // The line stays hidden at the moment of release and shows again within the next two frames.
    EXPECT_TRUE(gun()->_line->isVisible());
}

// Two pieces share one floor splash, so the one that stops must ask whether the other still needs
// it. The gun can keep the splash going but does not start it, which is why the water is turned on
// first. Both orders of stopping are tried.
TEST_F(WashTest, TheFloorSplashRunsWhileEitherTheShowerOrTheGunNeedsIt) {
    press(1);
    ASSERT_TRUE(ground()->_hasParticle);
    const engine::Vec2 rest = test::Harness::centreOf(*gun());
    gun()->onTouchBegan2(rest.x, rest.y, {});
    gun()->onTouchEnded2(rest.x, rest.y, {});
    EXPECT_TRUE(ground()->_hasParticle) << "the shower's water still runs";
    gun()->onTouchBegan2(rest.x, rest.y, {});
    shower()->stopSpray();
    EXPECT_TRUE(ground()->_hasParticle) << "the gun sprays";
    gun()->onTouchEnded2(rest.x, rest.y, {});
    EXPECT_FALSE(ground()->_hasParticle);
}

TEST_F(WashTest, OneGunTickWorksOnOneVehicleOnly) {
    auto* a = h.as<D_vehicle>("D_vehicle_karting");
    const engine::Vec2 rest = test::Harness::centreOf(*gun());
    gun()->onTouchBegan2(rest.x, rest.y, {});
    // Both vehicles under the water point.
    const engine::Vec2 p = gun()->_waterJudgeNode->convertToWorldSpace({0, 0});
    auto* b = h.as<D_vehicle>("D_vehicle_sportscar");
    for (D_vehicle* car : {a, b}) {
        common::ZimoTool::instance().pickNode(*car);
        const engine::Vec2 c = test::Harness::centreOf(*car);
        // Shifts the vehicle by the distance between its centre and the water point, both taken in
        // the parent's space. Setting the position to p itself would put the node's origin there
        // and not its centre.
        car->setPosition(car->getPosition() + car->getParent()->convertToNodeSpace(p) - car->getParent()->convertToNodeSpace(c));
        // Foam to rinse on both vehicles, so that either one would show a drop below 50 if it were
        // worked on.
        for (auto* bb : car->bubbleList()) bb->_foam = 50;
    }
    common::ZimoTool::instance().markMapTableDirty();
    gun()->washTick();  // builds the list
    ASSERT_FALSE(gun()->_areaCarTbl.empty());
    gun()->washTick();
    int worked[2] = {0, 0};
    for (auto* bb : a->bubbleList()) worked[0] += bb->_foam < 50;
    for (auto* bb : b->bubbleList()) worked[1] += bb->_foam < 50;
    // Exactly one vehicle may have changed: counts of 1 and 0 pass in either order, while 0 and 0
    // or 1 and 1 fail. Which vehicle comes first is left open.
    EXPECT_TRUE((worked[0] > 0) != (worked[1] > 0)) << worked[0] << " and " << worked[1];
    gun()->onTouchEnded2(rest.x, rest.y, {});
}

TEST(WashBrushRegion, TouchPointsPutTheBrushWithinItsRegion) {
    struct Case {
        engine::Vec2 in, out;
    };
    // At x 700 a touch from 150 up to 319 lands 96 higher (150 gives 246, 319 gives 415), one
    // below 150 lands at 231, and one at 320 stays where it is. At x 600 the rule differs: 200
    // gives 216. The two far points show the outer limits.
    const Case cases[] = {
        {{700, 100}, {700, 231}}, {{700, 149.9}, {700, 231}}, {{700, 150}, {700, 246}},
        {{700, 319}, {700, 415}}, {{700, 320}, {700, 320}},   {{0, 0}, {82.88, 185}},
        {{2000, 1000}, {1148.7, 416}}, {{600, 200}, {600, 216}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 got = S_wash_car_brush::dragRegion(c.in);
        EXPECT_NEAR(got.x, c.out.x, 0.01) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(got.y, c.out.y, 0.01) << c.in.x << "," << c.in.y;
    }
}

TEST_F(WashTest, TheBrushScrubsOnlyAfterMovingMoreThanTenAndStaysWhereLeft) {
    S_wash_car_brush* br = brush();
    EXPECT_EQ(br->_brush->getPosition(), S_wash_car_brush::kDefaultBrush);
    // A vehicle under the sponge with a dirty bubble.
    auto* car = h.as<D_vehicle>("D_vehicle_karting");
    // The sponge is what cleans, so both the vehicle and its dirty bubble are brought to the
    // sponge's place and not to the brush's.
    const engine::Vec2 sponge = br->_sponge->convertToWorldSpaceAR({0, 0});
    common::ZimoTool::instance().pickNode(*car);
    const engine::Vec2 c = test::Harness::centreOf(*car);
    car->setPosition(car->getPosition() + car->getParent()->convertToNodeSpace(sponge) - car->getParent()->convertToNodeSpace(c));
    D_bubbleEmptyNode* dirty = nullptr;
    for (auto* b : car->bubbleList())
        if (b->_dirt > 0) dirty = b;
    ASSERT_NE(dirty, nullptr);
    dirty->setPosition(dirty->getParent()->convertToNodeSpace(sponge));
    common::ZimoTool::instance().markMapTableDirty();
    const engine::Vec2 at = test::Harness::centreOf(*br->_brush);
    ASSERT_TRUE(br->canBeTouch(at));
    br->onTouchBegan2(at.x, at.y, {});
    EXPECT_TRUE(br->scrubbing());
    br->brush();  // builds the list
    br->_brush->setPosition(br->_brush->getPosition() + engine::Vec2{10, 0});
    br->brush();
    // The limit itself does not count as movement: after 10 units the dirt is still exactly 1, and
    // the next step of 11 lowers it.
    EXPECT_EQ(dirty->_dirt, 1) << "10 units: nothing";
    br->_brush->setPosition(br->_brush->getPosition() + engine::Vec2{11, 0});
    br->brush();
    EXPECT_LT(dirty->_dirt, 1) << "11 units: scrubbed";
    // Let go at (900, 300): built there on the next visit, the arm laid out around it.
    br->_brush->setPosition({900, 300});
    // The release is sent with the old touch point, so the saved place must come from the brush
    // itself and not from the finger.
    br->onTouchEnded2(at.x, at.y, {});
    EXPECT_FALSE(br->scrubbing());
    EXPECT_FALSE(br->armUpdating());
    // JSON numbers are compared by value, so the whole numbers here match the stored ones even if
    // those are floating point.
    EXPECT_EQ(br->_myInfo->params["brushPos"], nlohmann::json::array({900, 300}));
    h.leave();
    h.enter("Garage");
    h.frames(3);
    EXPECT_EQ(brush()->_brush->getPosition(), (engine::Vec2{900, 300}));
    // The last part of the arm sits on the brush, so a restored brush must bring it along to the
    // same point.
    EXPECT_NEAR(brush()->_arm[2]->getPositionX(), 900, 1e-9);
    EXPECT_NEAR(brush()->_arm[2]->getPositionY(), 300, 1e-9);
}

TEST_F(WashTest, AStretchedArmPointsStraightAtTheBrush) {
    S_wash_car_brush* br = brush();
    br->_arm[1]->setContentSize({50, 200});  // a short arm, so that it stretches
    br->_brush->setPosition({1320, 416});
    for (int i = 0; i < 20; ++i) br->checkArm();
    const engine::Vec2 j = br->_arm[1]->getPosition();
    const engine::Vec2 b = br->_brush->getPosition();
    const double len = br->_arm[1]->getContentSize().height;
    // Half the way from the joint to the brush must be at least one segment of 200, that is 400 or
    // more in all. On a shorter way the arm would bend and the angle checked below would not hold.
    ASSERT_GE(std::hypot(b.x - j.x, b.y - j.y) / 2, len) << "stretched";
    // Segment 2 points from J at the brush: its rotation is the clockwise angle of J->B
    // from the segment's up direction.
    const double toBrush = std::atan2(b.y - j.y, b.x - j.x) * 180 / M_PI;
    // atan2 counts anticlockwise from the right and a node's rotation clockwise from up, hence 90
    // - toBrush: a brush straight above gives 90 - 90 = 0, one to the right 90 - 0 = 90. The
    // remainder makes angles a full turn apart equal, such as 270 and -90.
    EXPECT_NEAR(std::remainder(br->_arm[1]->getRotation() - (90 - toBrush), 360), 0, 1e-6);
}

}  // namespace

namespace {

// The dirt marks lie where the vehicles' records put them: at the mark's own place on
// the body, its size and angle; the sports car is never dirty. Scrubbed clean by a
// finger on the brush, a vehicle comes back clean on the next visit.
TEST_F(WashTest, DirtMarksLieWhereTheRecordsSayAndAWashedVehicleStaysClean) {
    auto* karting = h.as<D_vehicle>("D_vehicle_karting");
    ASSERT_NE(karting, nullptr);
    D_bubbleEmptyNode* marked = nullptr;
    for (auto* b : karting->bubbleList())
        if (b->getPosition() == engine::Vec2{85, 125}) marked = b;
    ASSERT_NE(marked, nullptr);
    ASSERT_TRUE(marked->_dirtImg);
    EXPECT_TRUE(marked->_dirtImg->isVisible());
    const engine::Vec2 mark = marked->_dirtImg->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 want = karting->convertToWorldSpace({80, 140});
    EXPECT_NEAR(mark.x, want.x, 1e-6);
    EXPECT_NEAR(mark.y, want.y, 1e-6);
    EXPECT_DOUBLE_EQ(marked->_dirtImg->getRotation(), 20);
    // The mark hangs in the bubble, whose scale also acts on it, so the product is the size seen
    // on the body: in a bubble scaled 0.5 the picture would need a scale of 3.
    EXPECT_NEAR(marked->_dirtImg->getScale() * marked->getScale(), 1.5, 1e-9);
    auto* sports = h.as<D_vehicle>("D_vehicle_sportscar");
    ASSERT_NE(sports, nullptr);
    for (auto* b : sports->bubbleList()) EXPECT_EQ(b->_dirt, 0);

    // The karting under the sponge, a dirty spot under it; a finger scrubs to and fro.
    S_wash_car_brush* br = brush();
    const engine::Vec2 sponge = br->_sponge->convertToWorldSpaceAR({0, 0});
    // Kept over the pick and put back afterwards. The finger below goes through the harness and
    // not straight to the brush, so the vehicle must not end up in front of the brush and take the
    // touch.
    const double z = karting->getLocalZOrder();
    common::ZimoTool::instance().pickNode(*karting);
    const engine::Vec2 c = test::Harness::centreOf(*karting);
    karting->setPosition(karting->getPosition() + karting->getParent()->convertToNodeSpace(sponge) -
                         karting->getParent()->convertToNodeSpace(c));
    karting->setLocalZOrder(z);
    marked->setPosition(marked->getParent()->convertToNodeSpace(sponge));
    common::ZimoTool::instance().markMapTableDirty();
    const engine::Vec2 at = sponge;
    h.down(at);
    ASSERT_TRUE(br->scrubbing());
    // The finger swings between 0 and 30 units, well over the 10 a scrub needs. The loop ends once
    // the spot is clean, and after 40 moves at the latest so that a failure cannot hang the test.
    for (int i = 0; i < 40 && marked->_dirt > 0; ++i) {
        h.move(at + engine::Vec2{i % 2 ? 30.0 : 0.0, 0});
        h.wait(0.1);
    }
    h.up(at);
    EXPECT_EQ(marked->_dirt, 0);
    EXPECT_FALSE(marked->_dirtImg->isVisible());
    EXPECT_EQ(marked->_myInfo->params["dirt"], 0);

    // Each spot comes back as washed as it was left.
    std::vector<double> left;
    // Other spots may be partly washed by now, so the amounts of all of them are kept, in list
    // order, and not just that of the marked one.
    for (auto* b : karting->bubbleList()) left.push_back(b->_dirt);
    h.leave();
    h.enter("Garage");
    h.frames(3);
    karting = h.as<D_vehicle>("D_vehicle_karting");
    std::vector<double> back;
    for (auto* b : karting->bubbleList()) {
        back.push_back(b->_dirt);
        // A bubble may have no dirt picture at all; where there is one, it shows exactly while
        // dirt is left.
        if (b->_dirtImg) {
            EXPECT_EQ(b->_dirtImg->isVisible(), b->_dirt > 0);
        }
    }
    // Compared without tolerance and in order: the amounts must come back from the records
    // unrounded, and the bubbles in the same sequence.
    EXPECT_EQ(back, left);
}

}  // namespace
