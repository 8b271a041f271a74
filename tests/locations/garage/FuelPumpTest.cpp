#include <cmath>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_machine.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "common/records/SavedLayouts.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"

namespace {

using garagetest::GarageTest;
using namespace korvel_garage;
using Gun = S_oiling_gun;

class FuelPumpTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
        h.root()->scrollTo(0, 0);
        h.frames(1);
    }
    Gun* gun() const { return h.as<Gun>("S_oiling_gun"); }
    S_oiling_machine* pump() const { return h.as<S_oiling_machine>("S_oiling_machine"); }
    D_vehicle* karting() const { return h.as<D_vehicle>("D_vehicle_karting"); }
    engine::Vec2 fillerPoint(D_vehicle& car) const {
        return car.oilFiller()->getParent()->convertToWorldSpace(car.oilFiller()->getPosition());
    }
    int refuels() const {
        int n = 0;
        for (const auto& e : zk::Analytics::instance().entries())
            if (e.name == "garage_refuelled") ++n;
        return n;
    }
    void pressPump() {
        const engine::Vec2 at = test::Harness::centreOf(*pump()->_btn);
        pump()->onTouchBegan2(at.x, at.y, {});
    }
    // Lifts the nozzle and holds it at a screen point until the check tick ran.
    void holdAt(engine::Vec2 p) {
        const engine::Vec2 rest = test::Harness::centreOf(*gun());
        h.down(rest);
        h.move(p);
        h.wait(Gun::kTick + 0.02);
    }
};

TEST_F(FuelPumpTest, ATapOnTheRestingNozzleLiftsAndPutsItBackWithoutAPlugInTest) {
    ASSERT_NE(gun(), nullptr);
    EXPECT_EQ(main()->_oilGun.lock().get(), gun());
    const engine::Vec2 rest = test::Harness::centreOf(*gun());
    const int lift = plays(Gun::kLiftSound), put = plays(Gun::kPutSound);
    h.down(rest);
    EXPECT_FALSE(gun()->_isInitPos);
    EXPECT_TRUE(gun()->_gun2->isVisible());
    EXPECT_EQ(gun()->getOpacity(), 0);
    EXPECT_TRUE(gun()->isChecking());
    h.up(rest);
    EXPECT_EQ(plays(Gun::kLiftSound), lift + 1);
    EXPECT_EQ(plays(Gun::kPutSound), put + 1);
    EXPECT_TRUE(gun()->_isInitPos);
    EXPECT_FALSE(gun()->isChecking());
    EXPECT_EQ(gun()->getParent(), h.root());
    EXPECT_EQ(gun()->getPosition(), (engine::Vec2{324, 82}));
    EXPECT_EQ(gun()->getLocalZOrder(), Gun::kRestZ);
    // The hose is hidden for one frame, then shows again.
    EXPECT_FALSE(gun()->_line->isVisible());
    h.frames(2);
    EXPECT_TRUE(gun()->_line->isVisible());
}

TEST_F(FuelPumpTest, HeldOverAFillerItPlugsInAtTheFirstTickWithin130AndStays) {
    D_vehicle* car = karting();
    ASSERT_NE(car->oilFiller(), nullptr);
    const engine::Vec2 f = fillerPoint(*car);
    // 131 away: nothing at the tick.
    holdAt(f + engine::Vec2{131, 0});
    EXPECT_FALSE(gun()->isLinked());
    // 129 away: plugged in at the next tick.
    h.move(f + engine::Vec2{129, 0});
    h.wait(Gun::kTick);
    ASSERT_TRUE(gun()->isLinked());
    EXPECT_EQ(gun()->car(), car);
    EXPECT_TRUE(car->_fillerOpen);
    EXPECT_EQ(gun()->_myInfo->params["carIndex"], car->_tblIndex);
    // The record keeps the rest place and depth while it hangs in the filler.
    EXPECT_EQ(gun()->_myInfo->params["position"], nlohmann::json::array({324, 82}));
    EXPECT_EQ(gun()->_myInfo->params["z"], Gun::kRestZ);
    // The finger moving on and letting go changes nothing.
    const engine::Vec2 plugged = gun()->getPosition();
    h.move(f + engine::Vec2{300, 100});
    h.up(f + engine::Vec2{300, 100});
    EXPECT_TRUE(gun()->isLinked());
    EXPECT_EQ(gun()->getPosition(), plugged);
    h.wait(0.4);
    EXPECT_EQ(car->_interpositions, 1) << "the insert ends with the vehicle's jolt";
    // A tap on the plugged-in nozzle unplugs it and puts it back; carIndex is cleared.
    const engine::Vec2 at = test::Harness::centreOf(*gun()->_gun2);
    h.down(at);
    EXPECT_FALSE(gun()->isLinked());
    h.up(at);
    EXPECT_TRUE(gun()->_isInitPos);
    EXPECT_FALSE(gun()->_myInfo->params.contains("carIndex"));
}

TEST_F(FuelPumpTest, DraggedBeyond600ItJumpsBackWhileTheFingerHoldsIt) {
    const engine::Vec2 wall = h.root()->convertToWorldSpace(Gun::kWallPoint);
    holdAt(wall + engine::Vec2{0, 100});
    h.move(wall + engine::Vec2{601, 0});
    EXPECT_FALSE(gun()->_isInitPos);
    h.wait(Gun::kTick);
    EXPECT_TRUE(gun()->_isInitPos) << "back at the tick, the finger still down";
    const int put = plays(Gun::kPutSound);
    h.up(wall + engine::Vec2{601, 0});
    EXPECT_EQ(plays(Gun::kPutSound), put) << "letting go then plays no sound";
}

TEST_F(FuelPumpTest, PastTheEdgeLinesTheHallScrollsAndEveryReleaseEndsIt) {
    common::WorldRoot* root = h.root();
    root->scrollTo(-300, 0);
    h.frames(1);
    const engine::Vec2 rest = test::Harness::centreOf(*gun());
    h.down(rest);
    h.move({zk::Globals::instance().KORVEL_SCENE_LEFT - 10, rest.y});
    EXPECT_EQ(root->sceneMoveDir(*gun()), -1);
    h.move({zk::Globals::instance().KORVEL_SCENE_RIGHT + 10, rest.y});
    EXPECT_EQ(root->sceneMoveDir(*gun()), 1);
    const double x = root->getPositionX();
    h.frames(5);
    EXPECT_LT(root->getPositionX(), x) << "the hall scrolls towards its right end";
    h.up({zk::Globals::instance().KORVEL_SCENE_RIGHT + 10, rest.y});
    EXPECT_EQ(root->sceneMoveDir(*gun()), 0);
    const double after = root->getPositionX();
    h.frames(5);
    EXPECT_EQ(root->getPositionX(), after);
}

TEST_F(FuelPumpTest, TheHoseHasTenPiecesAtRestAndTwentyFiveWhilePumpingWithAThickPieceWhenLinked) {
    EXPECT_EQ(gun()->hosePieces(), Gun::kPiecesIdle);
    h.frames(1);
    EXPECT_EQ(gun()->_line->shapeCount(), static_cast<std::size_t>(Gun::kPiecesIdle));
    const int before = refuels();
    pressPump();
    EXPECT_EQ(pump()->_btnState, 1);
    EXPECT_EQ(pump()->_myInfo->params["btnState"], 1);
    EXPECT_TRUE(pump()->lampRuns());
    EXPECT_EQ(refuels(), before) << "pumping with the nozzle resting records nothing";
    h.frames(1);
    EXPECT_EQ(gun()->_line->shapeCount(), static_cast<std::size_t>(Gun::kPiecesPumping));
    EXPECT_EQ(gun()->thickPiece(), 0) << "not linked: no thick piece";
    // Plugging in while the pump runs records a refuelling; the vehicle shakes.
    D_vehicle* car = karting();
    holdAt(fillerPoint(*car));
    ASSERT_TRUE(gun()->isLinked());
    EXPECT_EQ(refuels(), before + 1);
    h.up(fillerPoint(*car));
    h.frames(1);
    EXPECT_TRUE(car->isCharging());
    // The thick piece moves from the nozzle end to the pump end, two frames a piece:
    // 50 frames a pass.
    gun()->startAddOil();
    EXPECT_EQ(refuels(), before + 2) << "switching on while plugged in records one";
    std::vector<int> seen;
    for (int i = 0; i < 50; ++i) {
        seen.push_back(gun()->thickPiece());
        gun()->updateLineCycle();
    }
    EXPECT_EQ(seen.front(), 25);
    EXPECT_EQ(seen[1], 25);
    EXPECT_EQ(seen[2], 24);
    EXPECT_EQ(seen[48], 1);
    EXPECT_EQ(seen[49], 1);
    EXPECT_EQ(gun()->thickPiece(), 25) << "and starts again at the nozzle end";
    // Off again.
    pressPump();
    EXPECT_EQ(pump()->_btnState, 0);
    EXPECT_FALSE(pump()->lampRuns());
    EXPECT_EQ(pump()->_light->getScaleX(), 1);
}

TEST_F(FuelPumpTest, TheLinkFollowsTheVehicleIsPulledOutBeyond600AndEndsWhenParked) {
    D_vehicle* car = karting();
    holdAt(fillerPoint(*car));
    ASSERT_TRUE(gun()->isLinked());
    h.up(fillerPoint(*car));
    h.wait(0.4);
    // Dragging the vehicle a little: the nozzle follows it.
    const engine::Vec2 body = test::Harness::centreOf(*car) + engine::Vec2{-100, 0};
    h.down(body);
    ASSERT_EQ(h.root()->carried(1), car);
    h.move(body + engine::Vec2{40, 0});
    EXPECT_NEAR(gun()->convertToWorldSpaceAR({0, 0}).x - fillerPoint(*car).x, -2 * h.root()->getScaleX(), 1)
        << "at the filler's mouth";
    // Beyond 600 from the pump: pulled out, back in the holder after the pull-out.
    const engine::Vec2 wall = h.root()->convertToWorldSpace(Gun::kWallPoint);
    h.move(body + engine::Vec2{wall.x + 700 - fillerPoint(*car).x, 0});
    EXPECT_FALSE(gun()->isLinked());
    EXPECT_TRUE(car->_takeNodeTab.empty());
    h.wait(0.3);
    EXPECT_TRUE(gun()->_isInitPos);
    h.up(body);
}

TEST_F(FuelPumpTest, ParkingThePluggedInVehicleSendsTheNozzleBackWithoutASound) {
    D_vehicle* car = karting();
    auto* park = h.as<S_park_garage>("S_park_garage");
    holdAt(fillerPoint(*car));
    ASSERT_TRUE(gun()->isLinked());
    h.up(fillerPoint(*car));
    h.wait(0.4);
    park->setBayEntry(park->_curParKIndex, 0);
    for (const auto& c : park->plate(park->_curParKIndex).node->getChildren())
        if (auto* v = dynamic_cast<D_vehicle*>(c.get())) v->removeFromParent(true);
    const int put = plays(Gun::kPutSound);
    const engine::Vec2 grab = test::Harness::centreOf(*car) + engine::Vec2{-100, 0};
    h.down(grab);
    ASSERT_EQ(h.root()->carried(1), car);
    const engine::Rect box = car->getWorldBoundingBox();
    const engine::Vec2 target = park->convertToWorldSpace({225, 100});
    const engine::Vec2 to = grab + (target - engine::Vec2{box.midX(), box.minY()});
    h.move(to);
    h.up(to);
    ASSERT_TRUE(park->isParked(*car));
    EXPECT_FALSE(gun()->isLinked());
    EXPECT_TRUE(gun()->_isInitPos);
    EXPECT_EQ(plays(Gun::kPutSound), put);
    pressPump();
    h.frames(3);
    EXPECT_FALSE(car->isCharging()) << "a parked vehicle no longer shakes";
}

TEST_F(FuelPumpTest, TheLinkAndThePumpComeBackOnTheNextVisit) {
    D_vehicle* car = karting();
    holdAt(fillerPoint(*car));
    ASSERT_TRUE(gun()->isLinked());
    h.up(fillerPoint(*car));
    pressPump();
    h.wait(0.5);
    h.leave();
    const int down = plays(S_oiling_machine::kDownSound);
    h.enter("Garage");
    h.frames(2);
    EXPECT_EQ(pump()->_btnState, 1);
    EXPECT_TRUE(pump()->lampRuns());
    EXPECT_EQ(plays(S_oiling_machine::kDownSound), down + 1) << "the button's down sound plays again";
    ASSERT_TRUE(gun()->isLinked());
    EXPECT_EQ(gun()->car(), karting());
    EXPECT_TRUE(gun()->_isAddingOil);
    h.wait(0.4);
    EXPECT_EQ(karting()->_interpositions, 1) << "the insert plays again";
    // A vehicle that stands more than 730 away is pulled out at once on restore.
    h.leave();
    auto layout = common::ZimoTool::instance().layoutRoot();
    ASSERT_TRUE(layout);
    for (auto& r : layout->child)
        if (r->node == "D_vehicle_karting") r->params["position"] = nlohmann::json::array({324 + 900, 109});
    common::SavedLayouts::instance().markDirty(common::ZimoTool::instance().layoutKey());
    common::SavedLayouts::instance().store(common::ZimoTool::instance().layoutKey());
    h.enter("Garage");
    h.wait(0.5);
    EXPECT_FALSE(gun()->isLinked());
    EXPECT_TRUE(gun()->_isInitPos);
}

TEST_F(FuelPumpTest, ASavedLinkToNothingAndABadButtonStateAreIgnored) {
    auto layout = common::ZimoTool::instance().layoutRoot();
    h.leave();
    for (auto& r : layout->child) {
        if (r->node == "S_oiling_gun") r->params["carIndex"] = 9999;
        if (r->node == "S_oiling_machine") r->params["btnState"] = 7;
    }
    common::SavedLayouts::instance().markDirty("13");
    common::SavedLayouts::instance().store("13");
    h.enter("Garage");
    h.frames(2);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_FALSE(gun()->isLinked());
    EXPECT_TRUE(gun()->_isInitPos);
    EXPECT_EQ(pump()->_btnState, 0);
}

}  // namespace

// Through touches: the karting's small fuel filler covers only its own place on the body
// (it used to cover the karting's middle): a finger on the body beside it takes the
// karting itself and carries it with its filler.
TEST_F(FuelPumpTest, AFingerOnTheKartingBesideItsFillerCarriesTheKartingWithIt) {
    D_vehicle* car = karting();
    ASSERT_NE(car, nullptr);
    common::DynamicNode* filler = car->oilFiller();
    ASSERT_NE(filler, nullptr);
    h.root()->scrollBy(640 - car->getWorldBoundingBox().center().x);
    h.frames(1);
    const engine::Rect body = car->getWorldBoundingBox();
    const engine::Rect cap = filler->getWorldBoundingBox();
    EXPECT_LT(cap.size.width * cap.size.height, 0.1 * body.size.width * body.size.height);
    const engine::Vec2 beside{cap.maxX() + 20, cap.midY()};
    ASSERT_TRUE(body.containsPoint(beside));
    h.down(beside);
    EXPECT_EQ(h.root()->carried(1), car);
    h.move(beside + engine::Vec2{30, 20});
    h.up(beside + engine::Vec2{30, 20});
    h.wait(1);
    EXPECT_EQ(car->oilFiller(), filler);
}

namespace {

// The filler is part of its vehicle: a finger on it, in its middle or at its top edge,
// carries the vehicle with the filler on it, and the nozzle still finds it there and
// plugs in.
TEST_F(FuelPumpTest, AFingerOnTheFillerCarriesItsVehicleAndTheNozzleStillFindsIt) {
    for (const char* type : {"D_vehicle_karting"}) {
        SCOPED_TRACE(type);
        auto* car = h.as<D_vehicle>(type);
        ASSERT_NE(car, nullptr);
        common::DynamicNode* filler = car->oilFiller();
        ASSERT_NE(filler, nullptr);
        h.root()->scrollBy(640 - car->getWorldBoundingBox().center().x);
        h.frames(1);
        const engine::Rect cap = filler->getWorldBoundingBox();
        for (const engine::Vec2 at : {cap.center(), engine::Vec2{cap.midX(), cap.maxY() - 1}}) {
            h.down(at);
            EXPECT_EQ(h.root()->carried(1), car);
            h.move(at + engine::Vec2{0, 5});
            h.up(at + engine::Vec2{0, 5});
            h.wait(1);
            EXPECT_EQ(car->oilFiller(), filler);
            EXPECT_EQ(filler->getParent(), car);
        }
        EXPECT_EQ(filler->getPosition(), filler->_position);
    }
    // The nozzle plugs into the karting's filler where the karting now stands.
    D_vehicle* car = karting();
    h.root()->scrollTo(0, 0);
    h.frames(1);
    holdAt(fillerPoint(*car));
    h.up(fillerPoint(*car));
    EXPECT_TRUE(car->_fillerOpen);
    EXPECT_TRUE(gun()->isLinked());
    EXPECT_EQ(gun()->car(), car);
}

}  // namespace

namespace {

// A vehicle shaking with fuel let go on the floor: once the nozzle is taken off it stands
// where its record puts it, not a shake's height off.
TEST_F(FuelPumpTest, AVehicleLetGoWhileItShakesWithFuelStandsWhereItsRecordPutsIt) {
    D_vehicle* car = karting();
    pressPump();
    holdAt(fillerPoint(*car));
    ASSERT_TRUE(gun()->isLinked());
    h.up(fillerPoint(*car));
    h.wait(0.4);
    ASSERT_TRUE(car->isCharging());
    for (int lift : {30, 55, 80}) {
        SCOPED_TRACE(lift);
        const engine::Vec2 body = test::Harness::centreOf(*car) + engine::Vec2{-100, 0};
        h.down(body);
        ASSERT_EQ(h.root()->carried(1), car);
        h.move(body + engine::Vec2{20, static_cast<double>(lift)});
        h.up(body + engine::Vec2{20, static_cast<double>(lift)});
        h.wait(1);
    }
    // The nozzle taken off the filler and put back in its holder.
    const engine::Vec2 nozzle = test::Harness::centreOf(*gun());
    h.down(nozzle);
    h.move(nozzle + engine::Vec2{0, 200});
    h.up(nozzle + engine::Vec2{0, 200});
    h.wait(2);
    ASSERT_FALSE(car->isCharging());
    const engine::Vec2 saved = common::Params::point(car->_myInfo->params, "position", {});
    EXPECT_NEAR(car->getPositionX(), saved.x, 1e-6);
    EXPECT_NEAR(car->getPositionY(), saved.y, 1e-6);
}

}  // namespace
