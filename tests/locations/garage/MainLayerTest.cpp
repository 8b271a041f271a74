#include <cmath>
#include <functional>
#include <set>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/streak/MotionStreak.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::D_vehicle;
using korvel_garage::Main;

TEST_F(GarageTest, TheHallAndItsScrollRangeFollowTheWorldScale) {
    struct Case {
        double scale;
        double myWidth;
        double minX;
    };
    for (const Case c : {Case{1, 5428, 1280 - 5428.0}, Case{0.5, 2714, 1280 - 2714.0}, Case{0.3, 1628, 1280 - 1628.0}}) {
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        h.enter("Garage");
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->myWidth, c.myWidth) << c.scale;
        EXPECT_DOUBLE_EQ(root->minX, c.minX) << c.scale;
        EXPECT_EQ(root->maxX, 0);
        EXPECT_DOUBLE_EQ(root->getScale(), c.scale);
        // The layer itself never moves; scrolling moves the world root only.
        EXPECT_EQ(h.layer()->getPosition(), (engine::Vec2{0, 0}));
        root->scrollTo(-100000, 0);
        EXPECT_DOUBLE_EQ(root->getPositionX(), c.minX) << c.scale;
        h.leave();
    }
}

TEST_F(GarageTest, TheFloorIsTheTenPointPolygon) {
    h.enter("Garage");
    const auto& poly = h.layer()->getFloorEdgePos();
    ASSERT_EQ(poly.size(), 10u);
    EXPECT_EQ(poly.front(), (engine::Vec2{333.9, 20}));
    EXPECT_EQ(poly[5], (engine::Vec2{2350, 260}));
    EXPECT_EQ(poly.back(), (engine::Vec2{5540, 20}));
}

TEST_F(GarageTest, TheRegistryHoldsTheVehiclesAndTheHoistAfterTheBuild) {
    h.enter("Garage");
    Main* m = main();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_sceneId, 13);
    EXPECT_TRUE(m->_guideAreaNode.empty());
    // The place is made before the layout; the hoist fills it.
    ASSERT_TRUE(m->_crane.has_value());
    EXPECT_EQ(m->_crane->lock().get(), h.object("S_crane"));
    auto cars = m->cars();
    ASSERT_EQ(cars.size(), 6u);
    std::set<std::string> types;
    for (const auto& car : cars) {
        types.insert(car->_carType);
        EXPECT_EQ(car->_categoryName, "d_vehicleNode");
        EXPECT_TRUE(car->_canPlaceRole);
        // Each vehicle is found under its table index.
        ASSERT_NE(car->_tblIndex, 0) << car->_carType;
        EXPECT_EQ(m->_roleStaticNode[car->_tblIndex].lock().get(), car.get()) << car->_carType;
    }
    EXPECT_EQ(types, (std::set<std::string>{"karting", "excavator", "moto", "truck", "suvs", "sportscar"}));
    auto* sports = h.as<D_vehicle>("D_vehicle_sportscar");
    ASSERT_NE(sports, nullptr);
    EXPECT_EQ(sports->_sizeX, -1);
    EXPECT_LT(sports->getScaleX(), 0);
    EXPECT_EQ(h.as<D_vehicle>("D_vehicle_moto")->_parkAreaId, 1);
    EXPECT_EQ(h.as<D_vehicle>("D_vehicle_karting")->_parkAreaId, 0);
    EXPECT_FALSE(zk::Globals::instance().GARAGE_SAVE_PHOTO_LOCK);
}

TEST_F(GarageTest, TheExitSnapshotRunsOncePerLayerAndSkipsVehiclesThatAreGone) {
    h.enter("Garage");
    Main* m = main();
    auto cars = m->cars();
    ASSERT_EQ(cars.size(), 6u);
    // The truck goes before the garage is left: the others still take their pictures.
    auto* truck = h.as<D_vehicle>("D_vehicle_truck");
    truck->removeFromParent(true);
    EXPECT_EQ(m->cars().size(), 5u);
    std::vector<std::weak_ptr<D_vehicle>> left;
    for (const auto& c : m->cars()) left.push_back(c);
    m->onExitTransitionStart();
    EXPECT_TRUE(zk::Globals::instance().GARAGE_SAVE_PHOTO_LOCK);
    for (const auto& w : left) EXPECT_EQ(w.lock()->_shotCount, 1);
    // A second exit transition of the same layer takes none.
    m->onExitTransitionStart();
    for (const auto& w : left) EXPECT_EQ(w.lock()->_shotCount, 1);
    h.leave();
    // A new visit clears the lock and the vehicles take their pictures again on leaving.
    h.enter("Garage");
    EXPECT_FALSE(zk::Globals::instance().GARAGE_SAVE_PHOTO_LOCK);
    // Held here so that they can be read after the garage has gone.
    const auto again = main()->cars();
    EXPECT_FALSE(again.empty());
    // Leaving through the director runs the exit transition once.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.frames(1);
    for (const auto& c : again) EXPECT_EQ(c->_shotCount, 1);
}

TEST_F(GarageTest, TheMusicAndTheEffectsStartAfterTheEntryTransition) {
    h.enter("Garage");
    Main* m = main();
    double music = -1;
    for (const auto& e : zk::sound().events())
        if (e.kind == zk::SoundKind::Music && e.type == zk::SoundEventType::Play && music < 0) music = e.time;
    EXPECT_GE(music, 0) << "the garage music plays";
    // Three frames after entering, the effects have not begun yet (2/30 s after the end).
    h.wait(0.1);
    ASSERT_EQ(m->_lightList.size(), 8u);
    // Each pulse position has two sprites, and the groups start 2.5 s apart.
    std::map<std::pair<double, double>, int> perPlace;
    for (const auto& s : m->_lightList) ++perPlace[{s->getPositionX(), s->getPositionY()}];
    EXPECT_EQ(perPlace.size(), 4u);
    for (const auto& [place, n] : perPlace) EXPECT_EQ(n, 2);
    EXPECT_EQ(m->_lightList[0]->getPosition(), (engine::Vec2{1500, 260}));
    EXPECT_EQ(m->_lightList[3]->getPosition(), (engine::Vec2{655, 260}));
    auto shown = [&](int first) {
        int n = 0;
        for (int i = first; i < first + 4; ++i) n += m->_lightList[i]->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(0) + shown(4), 0);
    h.wait(1.0);  // 1.1 s after the effects began
    EXPECT_EQ(shown(0), 4);
    EXPECT_EQ(shown(4), 0);
    h.wait(2.5);
    EXPECT_EQ(shown(4), 4);
}

TEST_F(GarageTest, TheStreaksFollowTheTrackAndLeaveNoLineOnTheirJumpBack) {
    h.enter("Garage");
    Main* m = main();
    h.wait(2 / 30.0 + 0.5 + 1.0 / 60);  // the first streak has just started
    ASSERT_EQ(m->_streaks.size(), 1u);
    auto first = m->_streaks[0].lock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), -9999);
    // Two passes, frame by frame: the streak stays on the track, reaches its corners,
    // and each jump back starts with an empty trail.
    double minY = 1e9, maxX = 0;
    std::vector<int> jumps;
    double lastX = first->getPositionX();
    for (int frame = 1; frame <= 2 * 216 + 10; ++frame) {
        h.frames(1);
        const engine::Vec2 p = first->getPosition();
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        EXPECT_TRUE(p.y == 306 || (p.y <= 306 && p.y >= 256 && p.x >= 2380 - 1e-6)) << frame << " " << p.x << "," << p.y;
        if (lastX > 3500 && p.x < 1200) {
            jumps.push_back(frame);
            for (const auto& pt : first->getPoints()) EXPECT_LT(pt.position.x, 1200) << "a line across the jump";
        }
        lastX = p.x;
    }
    EXPECT_NEAR(maxX, 3525, 1e-6);
    EXPECT_NEAR(minY, 256, 1e-6);
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_EQ(jumps[1] - jumps[0], 216);  // one pass is 3.6 s
    EXPECT_EQ(m->_streaks.size(), 4u);
}

TEST_F(GarageTest, TheChangeEffectPlaysItsSoundOnlyWhenAsked) {
    h.enter("Garage");
    const int before = plays(Main::kChangeSound);
    main()->loadChangeParticle(nullptr, nullptr, 0);
    EXPECT_EQ(plays(Main::kChangeSound), before);
    main()->loadChangeParticle();
    EXPECT_EQ(plays(Main::kChangeSound), before + 1);
}

}  // namespace

namespace {

using garagetest::GarageTest;

TEST_F(GarageTest, PiecesWhosePicturesDoNotShipTakeTheirSizesFromTheTableOrTheirOwnRules) {
    h.enter("Garage");
    const struct {
        const char* type;
        int n;
        engine::Size size;
    } cases[] = {
        {"S_holeWall", 1, {500, 220}},       {"S_paint_stand", 1, {570, 220}},   {"S_skate_shelf", 1, {340, 120}},
        {"S_tire_cabinet", 1, {410, 200}},   {"S_projectionl_cabinet", 1, {130, 80}},
        {"D_vehicle_truck", 1, {480, 320}},  {"D_vehicle_sportscar", 1, {620, 160}},
        {"D_bubbleEmptyNode", 1, {12, 12}},
        // Sizes the pieces set themselves.
        {"S_freezer", 1, {653, 144}},        {"S_door", 1, {310, 520}},          {"S_door", 2, {310, 520}},
        {"S_light", 1, {115, 500}},          {"S_light_tube", 2, {60, 229.5}},
    };
    for (const auto& c : cases) {
        const common::SceneObject* o = h.object(c.type, c.n);
        ASSERT_NE(o, nullptr) << c.type << "#" << c.n;
        EXPECT_EQ(o->getContentSize(), c.size) << c.type << "#" << c.n;
    }
}

}  // namespace
