#include <cmath>
#include <functional>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_normal.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "locations/korvel_garage/app/garage/node/S_park_garagebtn.h"
#include "zk/services/Analytics.h"
#include "zk/store/Store.h"

namespace {

using garagetest::GarageTest;
using namespace korvel_garage;
using P = S_park_garage;

class CarParkTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
        // The car park (x 680) in view.
        h.root()->scrollTo(0, 0);
        h.frames(1);
    }
    P* park() const { return h.as<P>("S_park_garage"); }
    D_vehicle* carIn(int bay) const {
        for (const auto& c : park()->plate(bay).node->getChildren())
            if (auto* v = dynamic_cast<D_vehicle*>(c.get())) return v;
        return nullptr;
    }
    // Runs a whole scroll and the spring that follows it.
    void finishScroll() { h.wait(P::kSteps * P::kStepTime + 0.6); }
    double plateY(int bay) const { return park()->plate(bay).node->getPositionY(); }
    int events(const std::string& name) const {
        int n = 0;
        for (const auto& e : zk::Analytics::instance().entries())
            if (e.name == name) ++n;
        return n;
    }
    // A vehicle taken out of its bay by a finger and let go on the floor far away.
    D_vehicle* takeOut(int bay) {
        D_vehicle* car = carIn(bay);
        const engine::Vec2 at = test::Harness::centreOf(*car);
        h.down(at);
        h.move(at + engine::Vec2{520, -100});
        h.up(at + engine::Vec2{520, -100});
        h.wait(1);
        return car;
    }
};

TEST(CarParkRules, RingNumberingFromEachBayInView) {
    // Ring position 1 is the bay in view; each next position lies 295 lower.
    const int expected[4][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};
    for (int view = 1; view <= 4; ++view)
        for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(P::bayAt(view, pos), expected[view - 1][pos - 1]) << view;
}

TEST(CarParkRules, FitRatioTable) {
    struct Case {
        double w, h, s, r;
    };
    const Case cases[] = {
        {100, 100, 1, 1},                       // small: keeps its size
        {470, 300, 1, 0.9},                     // just fits: 90 %
        {940, 300, 1, 0.45},                    // too wide
        {470, 600, 1, 0.45},                    // too tall
        {940, 600, 2, 0.9},                     // the world's scale widens the fit area
        {423, 270, 1, 1},                       // 0.9 x exactly 1/0.9 of the box: 1
        {5000, 100, 1, 0.9 * 470.0 / 5000.0},   // no lower bound
    };
    for (const Case& c : cases) EXPECT_NEAR(P::getRatio(c.w, c.h, c.s), c.r, 1e-9) << c.w << "x" << c.h;
}

TEST_F(CarParkTest, AFreshLayoutHasAllFourBaysTakenWithTheirVehicles) {
    ASSERT_NE(park(), nullptr);
    EXPECT_EQ(main()->_parkGarage.lock().get(), park());
    const char* types[] = {"moto", "excavator", "truck", "suvs"};
    for (int bay = 1; bay <= 4; ++bay) {
        EXPECT_EQ(park()->bayEntry(bay), 1);
        ASSERT_NE(carIn(bay), nullptr) << bay;
        EXPECT_EQ(carIn(bay)->_carType, types[bay - 1]);
        EXPECT_TRUE(carIn(bay)->_ignoreDetect);
        EXPECT_EQ(carIn(bay)->holder().get(), park()) << "the car park stays the holder";
    }
    EXPECT_NEAR(plateY(1), P::kViewY, 1e-9);
    EXPECT_NEAR(plateY(2), P::kViewY - P::kPitch, 1e-9);
    EXPECT_NEAR(plateY(4), P::kViewY - 3 * P::kPitch, 1e-9);
    // Only the bay in view keeps its lights turning.
    EXPECT_FALSE(park()->plate(1).lightImgs[0]->isPaused());
    EXPECT_TRUE(park()->plate(2).lightImgs[0]->isPaused());
    // With every bay taken nothing can park.
    EXPECT_FALSE(park()->canPutCar(*carIn(2)));
}

TEST_F(CarParkTest, AScrollIsFiftyNineStepsOfOneBayWithTheBandAndTheWrap) {
    const int scrollSounds = plays(P::kScrollSound);
    EXPECT_TRUE(park()->autoScroll(1));
    EXPECT_EQ(park()->_curParKIndex, 2);
    EXPECT_EQ(park()->_myInfo->params["curParKIndex"], 2) << "stored at the start";
    EXPECT_FALSE(park()->autoScroll(1)) << "a second scroll is refused";
    EXPECT_FALSE(park()->_canScroll);
    EXPECT_EQ(plays(P::kScrollSound), scrollSounds + 1);
    // 58/60 s later the 59th step has run and the car park is idle again.
    h.wait(P::kSteps * P::kStepTime + 0.02);
    EXPECT_FALSE(park()->isScrolling());
    EXPECT_TRUE(park()->_canScroll);
    h.wait(0.6);
    EXPECT_NEAR(plateY(2), P::kViewY, 1e-6) << "the new bay springs into view";
    EXPECT_NEAR(plateY(1), P::kViewY + P::kPitch, 1e-6);
    EXPECT_NEAR(plateY(3), P::kViewY - P::kPitch, 1e-6);
    // Bay 4 started below the ring and the first step wrapped it to the top: it stands
    // where the ring closes, two bays from the one in view either way.
    EXPECT_NEAR(std::fmod(plateY(4) - (P::kViewY + 2 * P::kPitch) + 10 * P::kRing, P::kRing), 0, 1e-6);
    EXPECT_TRUE(park()->plate(2).canTouch);
    EXPECT_FALSE(park()->plate(1).canTouch);
    EXPECT_TRUE(park()->plate(1).lightImgs[0]->isPaused()) << "out of the band: paused";
    EXPECT_FALSE(park()->plate(2).lightImgs[0]->isPaused());
    EXPECT_TRUE(carIn(1)->_ignoreTouch) << "a vehicle out of the band cannot be lifted";
    EXPECT_FALSE(carIn(2)->_ignoreTouch);
    // Down from bay 1 shows bay 4; up from bay 4 shows bay 1.
    park()->autoScroll(-1);
    finishScroll();
    park()->autoScroll(-1);
    finishScroll();
    EXPECT_EQ(park()->_curParKIndex, 4);
    EXPECT_NEAR(plateY(4), P::kViewY, 1e-6);
    park()->autoScroll(1);
    finishScroll();
    EXPECT_EQ(park()->_curParKIndex, 1);
    EXPECT_NEAR(plateY(1), P::kViewY, 1e-6);
    for (int bay = 1; bay <= 4; ++bay) {
        EXPECT_GE(plateY(bay), P::kViewY - 2 * P::kPitch - 1e-6);
        EXPECT_LE(plateY(bay), P::kViewY + 2 * P::kPitch + 1e-6);
    }
}

TEST_F(CarParkTest, ButtonsTurnTheRingAndAPressDuringAScrollOnlyShowsItself) {
    auto* btn = h.as<S_park_garagebtn>("S_park_garagebtn");
    ASSERT_NE(btn, nullptr);
    const int counted = events("garage_carousel_turned");
    h.tap(test::Harness::centreOf(*btn->_btnList[0]));
    EXPECT_EQ(park()->_curParKIndex, 2) << "the upper button turns up";
    h.tap(test::Harness::centreOf(*btn->_btnList[0]));
    EXPECT_EQ(park()->_curParKIndex, 2) << "the second press, during the scroll, turns nothing";
    EXPECT_EQ(events("garage_carousel_turned"), counted + 1);
    finishScroll();
    h.tap(test::Harness::centreOf(*btn->_btnList[1]));
    EXPECT_EQ(park()->_curParKIndex, 1) << "the lower button turns down";
}

TEST_F(CarParkTest, DragDirectionsDecideOnTheFirstTenPoints) {
    // A touch on the car park beside the vehicle (on the glass, above it).
    const engine::Vec2 start = park()->convertToWorldSpace({40, 380});
    struct Case {
        engine::Vec2 move;
        int dir;
        int bay;
    };
    // A move of 10 both ways is horizontal: the hall scrolls, the ring does not turn.
    for (const Case c : {Case{{0, 12}, 2, 2}, Case{{0, -12}, 2, 4}, Case{{12, 12}, 1, 1}, Case{{12, 0}, 1, 1}}) {
        ASSERT_EQ(park()->_curParKIndex, 1);
        h.down(start);
        h.move(start + c.move);
        EXPECT_EQ(park()->_dragDir, c.dir);
        h.move(start + c.move * 2);
        EXPECT_EQ(park()->_curParKIndex, c.bay) << c.move.x << "," << c.move.y;
        h.up(start + c.move * 2);
        finishScroll();
        if (park()->_curParKIndex != 1) {
            park()->autoScroll(park()->_curParKIndex == 2 ? -1 : 1);
            finishScroll();
        }
        h.root()->scrollTo(0, 0);
        h.frames(1);
    }
    // A finger held down after a scroll scrolls again at once on its next move; no
    // vertical travel since the last recorded point counts as down.
    h.down(start);
    h.move(start + engine::Vec2{0, 12});
    h.move(start + engine::Vec2{0, 20});
    EXPECT_EQ(park()->_curParKIndex, 2);
    h.move(start + engine::Vec2{0, 30});  // during the scroll: only recorded
    finishScroll();
    h.move(start + engine::Vec2{0, 40});
    EXPECT_EQ(park()->_curParKIndex, 3) << "up, the travel since the recorded point";
    h.move(start + engine::Vec2{0, 40});
    finishScroll();
    h.move(start + engine::Vec2{0, 40});
    EXPECT_EQ(park()->_curParKIndex, 2) << "no travel since the recorded point: down";
    h.up(start + engine::Vec2{0, 40});
}

TEST_F(CarParkTest, AParkedVehicleIsDraggedOutFreeingItsBayAndParksAgain) {
    const int out = events("garage_car_taken_out");
    D_vehicle* car = takeOut(1);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(park()->bayEntry(1), 0) << "the bay is free at once";
    EXPECT_EQ(events("garage_car_taken_out"), out + 1);
    EXPECT_EQ(car->_parkAreaId, 1) << "it keeps its bay number";
    EXPECT_FALSE(car->_ignoreDetect);
    EXPECT_FALSE(park()->isParked(*car));
    // During a scroll it cannot park; nor over an occupied bay.
    park()->autoScroll(1);
    putAt(*car, *park(), {225, 100});
    EXPECT_FALSE(park()->canPutCar(*car));
    finishScroll();
    EXPECT_FALSE(park()->canPutCar(*car)) << "bay 2 is occupied";
    park()->autoScroll(-1);
    finishScroll();
    struct Case {
        engine::Vec2 ref;
        bool parks;
    };
    for (const Case c : {Case{{0, 100}, false}, Case{{1, 100}, true}, Case{{499, 100}, true}, Case{{500, 100}, false},
                         Case{{225, 10}, false}, Case{{225, 11}, true}}) {
        putAt(*car, *park(), c.ref);
        // The world box's bottom centre is the reference point.
        const engine::Rect box = car->getWorldBoundingBox();
        const engine::Vec2 ref = park()->convertToNodeSpace({box.midX(), box.minY()});
        const engine::Vec2 fix = c.ref - ref;
        car->setPosition(car->getPosition() + fix);
        EXPECT_EQ(park()->canPutCar(*car), c.parks) << c.ref.x << "," << c.ref.y;
    }
    const int parked = events("garage_car_parked");
    const int sounds = plays(P::kParkSound);
    putAt(*car, *park(), {225, 100});
    common::ZimoTool::instance().dropNode(*car);
    h.wait(0.5);
    EXPECT_TRUE(park()->isParked(*car));
    EXPECT_EQ(park()->bayEntry(1), 1);
    EXPECT_EQ(events("garage_car_parked"), parked + 1);
    EXPECT_EQ(plays(P::kParkSound), sounds + 1);
    EXPECT_TRUE(car->_ignoreDetect);
    EXPECT_EQ(car->holder().get(), park());
    // Its record lies under the car park with its bay, the car park's holds ratio and isPlace.
    EXPECT_TRUE(park()->_myInfo->hasChild(car->_myInfo.get()));
    EXPECT_EQ(car->_myInfo->params["parkAreaId"], 1);
    EXPECT_TRUE(park()->_myInfo->params["isPlace"].get<bool>());
    EXPECT_TRUE(park()->_myInfo->params.contains("ratio"));
    // Its bottom centre stands at y 60 of the plate at the fitted scale.
    EXPECT_NEAR(car->getScaleY(), car->_size * park()->_myInfo->params["ratio"].get<double>(), 1e-9);
}

// The car park's record as the store holds it.
nlohmann::json storedCarPark() {
    zk::ST().setCommon(true);
    std::optional<nlohmann::json> t =
        zk::ST().getTable(common::SavedLayouts::storeKey(common::ZimoTool::instance().layoutKey()));
    zk::ST().setCommon(false);
    std::function<nlohmann::json(const nlohmann::json&)> find = [&](const nlohmann::json& list) {
        for (const auto& r : list) {
            if (r.value("node", "") == "S_park_garage") return r;
            if (r.contains("child"))
                if (nlohmann::json found = find(r["child"]); !found.is_null()) return found;
        }
        return nlohmann::json();
    };
    return t ? find(*t) : nlohmann::json();
}

// A finger put on a parked vehicle frees its bay in the record at once; the store holds the
// freed bay by the end of that frame, before the vehicle is let go anywhere.
TEST_F(CarParkTest, ABayFreedByATouchIsStoredInThatFrame) {
    h.frames(2);
    ASSERT_EQ(storedCarPark()["params"]["curParkCarInfo"][0], 1);
    D_vehicle* car = carIn(1);
    ASSERT_NE(car, nullptr);
    h.down(test::Harness::centreOf(*car));
    EXPECT_EQ(park()->bayEntry(1), 0);
    EXPECT_FALSE(common::SavedLayouts::instance().isDirty(common::ZimoTool::instance().layoutKey()));
    EXPECT_EQ(storedCarPark()["params"]["curParkCarInfo"], park()->_myInfo->params["curParkCarInfo"]);
}

TEST_F(CarParkTest, OtherDropsAndVehiclesThatMayNotParkGoToTheFloor) {
    // Bay 1 occupied: a vehicle from the hall lands in front of the car park.
    auto* sports = h.as<D_vehicle>("D_vehicle_sportscar");
    ASSERT_NE(sports, nullptr);
    common::ZimoTool::instance().pickNode(*sports);
    putAt(*sports, *park(), {225, 200});
    park()->staticJudgeNode(*sports);
    h.wait(2);
    EXPECT_FALSE(park()->isParked(*sports));
    EXPECT_LE(sports->getBottomY(), park()->getBottomY() + 1e-6);
    // A drink goes straight down to the floor point below it.
    common::DynamicNode* drink = itemAt(*park(), {100, 300});
    const engine::Vec2 floor = common::ZimoTool::instance().getFloorPoint(*drink);
    park()->staticJudgeNode(*drink);
    h.wait(2);
    EXPECT_NEAR(drink->getPositionX(), floor.x, 1e-6);
    EXPECT_NEAR(drink->getPositionY(), floor.y, 1e-6);
}

TEST_F(CarParkTest, ParkedVehiclesAndTheBayInViewComeBackOnTheNextVisit) {
    D_vehicle* car = takeOut(1);
    ASSERT_NE(car, nullptr);
    park()->autoScroll(1);
    finishScroll();
    h.leave();
    h.enter("Garage");
    h.wait(0.2);
    EXPECT_EQ(park()->_curParKIndex, 2);
    EXPECT_NEAR(plateY(2), P::kViewY, 1e-6);
    EXPECT_EQ(park()->bayEntry(1), 0);
    EXPECT_EQ(carIn(1), nullptr);
    for (int bay = 2; bay <= 4; ++bay) ASSERT_NE(carIn(bay), nullptr) << bay;
    auto* moto = h.as<D_vehicle>("D_vehicle_moto");
    ASSERT_NE(moto, nullptr);
    EXPECT_FALSE(park()->isParked(*moto));
    // Park it again in bay 1 and come back: it stands in bay 1, at its restore place.
    park()->autoScroll(-1);
    finishScroll();
    h.root()->scrollTo(0, 0);
    h.frames(1);
    common::ZimoTool::instance().pickNode(*moto);
    putAt(*moto, *park(), {225, 100});
    common::ZimoTool::instance().dropNode(*moto);
    h.wait(0.5);
    ASSERT_TRUE(park()->isParked(*moto));
    h.leave();
    h.enter("Garage");
    h.wait(0.2);
    ASSERT_NE(carIn(1), nullptr);
    EXPECT_EQ(carIn(1)->_carType, "moto");
    const engine::Rect box = carIn(1)->getWorldBoundingBox();
    const engine::Vec2 bottom = park()->plate(1).node->convertToNodeSpace({box.midX(), box.minY()});
    EXPECT_NEAR(bottom.y, P::kRestoreY, 1e-6);
}

TEST_F(CarParkTest, ATouchOnTheVehicleInViewLiftsItAndOneBesideItTurnsNothing) {
    D_vehicle* car = carIn(1);
    EXPECT_FALSE(park()->canBeTouch(test::Harness::centreOf(*car)));
    EXPECT_TRUE(park()->canBeTouch(park()->convertToWorldSpace({40, 380})));
    h.down(test::Harness::centreOf(*car));
    EXPECT_EQ(h.root()->carried(1), car);
    h.up(test::Harness::centreOf(*car));
}

TEST_F(CarParkTest, DropZonesSendVehiclesToTheCarParkAndOtherThingsBesideOrDown) {
    auto* right = h.as<S_normal>("S_normal", 1);
    auto* left = h.as<S_normal>("S_normal", 2);
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->_tag, 2);
    EXPECT_EQ(right->getLocalZOrder(), S_normal::kPriorityZ);
    // Beside the right-end zone, never inside it.
    common::DynamicNode* drink = itemAt(*right, {right->getContentSize().width / 2 - 10, 100});
    EXPECT_TRUE(right->staticJudgeNode(*drink));
    h.wait(2);
    const engine::Rect zone = right->getWorldBoundingBox();
    const engine::Rect box = drink->getWorldBoundingBox();
    EXPECT_TRUE(box.maxX() < zone.minX() || box.minX() > zone.maxX());
    // A vehicle over a left-end zone cannot park (far from the car park) and lands on
    // the floor by the car park's rule.
    auto* sports = h.as<D_vehicle>("D_vehicle_sportscar");
    common::ZimoTool::instance().pickNode(*sports);
    putAt(*sports, *left, {75, 30});
    EXPECT_TRUE(left->staticJudgeNode(*sports));
    h.wait(2);
    EXPECT_FALSE(park()->isParked(*sports));
    // Pieces at a higher depth under the same item are offered it first: the zone
    // comes last.
    common::DynamicNode* other = itemAt(*left, {75, 30});
    other->setContentSize({400, 200});
    auto order = common::ZimoTool::instance().dropCandidates(*other);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back()->_categoryName, "s_normal");
}

// A holder made in code inside a piece keeps an empty record of its own that the layout
// does not hold: a record filed under it would leave the saved layout. It goes under the
// nearest holder the layout holds instead.
TEST_F(CarParkTest, ARecordIsNeverFiledUnderACodeMadeHoldersEmptyRecord) {
    auto holder = std::make_shared<common::StaticNode>();
    holder->_myInfo = common::Record::make("S_bay");
    park()->addChild(holder);
    holder->setHolder(std::static_pointer_cast<common::SceneObject>(park()->shared_from_this()));
    common::DynamicNode* drink = itemAt(*park(), {100, 100});
    drink->changeParent(holder.get(), 0);
    drink->setHolder(holder);
    common::ZimoTool::instance().saveData(*drink);
    EXPECT_FALSE(holder->_myInfo->hasChild(drink->_myInfo.get()));
    EXPECT_TRUE(park()->_myInfo->hasChild(drink->_myInfo.get()));
    // A piece built on its own from a record of its own stays a filing target.
    auto rec = common::Record::make("S_normal", {{"position", {0, 0}}, {"contentSize", {50, 50}}});
    auto lone = std::dynamic_pointer_cast<common::StaticNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(lone, nullptr);
    common::DynamicNode* cup = itemAt(*lone, {10, 10});
    cup->setHolder(lone);
    common::ZimoTool::instance().saveData(*cup);
    EXPECT_TRUE(lone->_myInfo->hasChild(cup->_myInfo.get()));
}

}  // namespace
