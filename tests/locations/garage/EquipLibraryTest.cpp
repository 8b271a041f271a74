/*
 * Drops items, cars and a character on the equipment library and checks whether they end up in it
 * or elsewhere, then tests the door in front of it. Most drops call the library's staticJudgeNode
 * directly, which leaves the closed door out of the decision; the last test goes through the
 * item's placeStaticNode, where the door matters. After a drop the tests wait a second before they
 * read the parent and the resting point. The fixture scrolls the hall to its end first.
 */
#include <cmath>
#include <optional>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "locations/korvel_garage/app/garage/node/S_equip_library.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::D_vehicle;
using korvel_garage::S_equip_library;
using korvel_garage::S_library_door;

class GarageEquipLibraryTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.root()->scrollTo(-100000, 0);
        h.wait(0.3);
    }
    S_equip_library* library() const { return h.as<S_equip_library>("S_equip_library"); }
    D_vehicle* parkedCar() const {
        // Looks at direct children and returns the first sports car, or null when the bay is
        // empty. A car moved to another parent is no longer found, so the tests keep the pointer.
        for (const auto& c : library()->getChildren())
            if (auto* car = dynamic_cast<D_vehicle*>(c.get()); car && car->_carType == S_equip_library::kSportsCar)
                return car;
        return nullptr;
    }
};

TEST_F(GarageEquipLibraryTest, AnItemGoesOnTheShelfItsBottomFallsByOrToTheFloor) {
    // Points are in the library's own coordinates, and bottom is the middle of the item's lower
    // edge: at x 900 with a width of 120 the left edge is 900 - 60 = 840.
    struct Case {
        engine::Vec2 bottom;
        engine::Size size;
        std::optional<engine::Vec2> lands;  // nothing: the floor
    };
    // A bottom at 140 is raised to 165 and one at 299 is lowered to 175, so the shelf is chosen by
    // the drop height and the resting height is clamped afterwards. The last two rows have left
    // edges at 717.5 and 770, between the accepted 700 and 840, so it is their size that turns
    // them away.
    const Case cases[] = {
        {{760, 60}, {120, 60}, engine::Vec2{760, 55}},    // lower shelf, y clamped
        {{760, 140}, {120, 60}, engine::Vec2{760, 165}},  // upper shelf
        {{760, 299}, {120, 60}, engine::Vec2{760, 175}},
        {{760, 20}, {120, 60}, std::nullopt},             // below the lower shelf
        {{760, 300}, {120, 60}, std::nullopt},            // above the upper shelf
        {{900, 60}, {120, 60}, engine::Vec2{805, 55}},    // left edge 840: x clamped
        {{720, 60}, {120, 60}, std::nullopt},             // left edge 660: outside the cabinet
        {{800, 60}, {165, 60}, std::nullopt},             // too wide
        {{800, 60}, {60, 100}, std::nullopt},             // too high
    };
    for (const Case& c : cases) {
        // Earlier items stay where they landed, so the later rows also show that a shelf takes an
        // item while others lie on it.
        common::DynamicNode* item = itemAt(*library(), c.bottom, c.size);
        // True is expected for the floor rows too: it means the library dealt with the item, not
        // that it kept it.
        EXPECT_TRUE(library()->staticJudgeNode(*item));
        h.wait(1);
        if (c.lands) {
            EXPECT_EQ(item->getParent(), library()) << c.bottom.x << ", " << c.bottom.y;
            const engine::Vec2 at = restingPoint(*item);
            EXPECT_NEAR(at.x, c.lands->x, 1e-6) << c.bottom.x << ", " << c.bottom.y;
            EXPECT_NEAR(at.y, c.lands->y, 1e-6) << c.bottom.x << ", " << c.bottom.y;
            EXPECT_NEAR(item->getScale(), 1, 1e-9);
        } else {
            EXPECT_NE(item->getParent(), library()) << c.bottom.x << ", " << c.bottom.y;
        }
    }
}

TEST_F(GarageEquipLibraryTest, TheParkedSportsCarIsSmallAndNoTargetUntilTakenAndGoesBackToTheBay) {
    D_vehicle* car = parkedCar();
    ASSERT_NE(car, nullptr);
    // A mirrored car has a negative scaleX, so its magnitude is compared.
    EXPECT_NEAR(std::abs(car->getScaleX()), car->_size * S_equip_library::kBayScale, 1e-9);
    EXPECT_NEAR(car->getScaleY(), car->_size * S_equip_library::kBayScale, 1e-9);
    EXPECT_TRUE(car->_ignoreDetect);
    EXPECT_TRUE(library()->isPlaceCar());

    // A second sports car finds the bay taken and is too big for the shelves.
    auto rec = common::Record::make("D_vehicle_sportscar", {{"position", {0, 0}}});
    auto second =
        std::dynamic_pointer_cast<D_vehicle>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(second, nullptr);
    putAt(*second, *library(), {425, 50});
    library()->staticJudgeNode(*second);
    h.wait(1);
    EXPECT_NE(second->getParent(), library());

    // Taken out, the parked car is a target again; dropped back it lands at the bay's point.
    library()->nodeTouchBegan(*car);
    EXPECT_FALSE(car->_ignoreDetect);
    common::Tool::resetParent(*car, *h.root(), 100);
    EXPECT_FALSE(library()->isPlaceCar());
    putAt(*car, *library(), {425, 0});
    library()->staticJudgeNode(*car);
    h.wait(1);
    EXPECT_EQ(car->getParent(), library());
    EXPECT_EQ(restingPoint(*car), S_equip_library::kBayPoint);
    // The scale must equal the first one, which shows that a second parking does not shrink the
    // car again.
    EXPECT_NEAR(std::abs(car->getScaleX()), car->_size * S_equip_library::kBayScale, 1e-9);
    EXPECT_NEAR(car->getScaleY(), car->_size * S_equip_library::kBayScale, 1e-9);
    // A sports car whose bottom lies outside the bay goes to the floor.
    library()->nodeTouchBegan(*car);
    common::Tool::resetParent(*car, *h.root(), 100);
    // The x is the same as in the accepted drop at (425, 0), so the height alone decides.
    putAt(*car, *library(), {425, -30});
    library()->staticJudgeNode(*car);
    h.wait(1);
    EXPECT_NE(car->getParent(), library());
}

TEST_F(GarageEquipLibraryTest, ACharacterGoesToTheFloorAndRidersOfAPlacedItemGetOff) {
    auto roleRec = common::Record::make("R_role", {{"position", {0, 0}}});
    auto role = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(roleRec, h.root()));
    ASSERT_NE(role, nullptr);
    // An ordinary item of 120 by 60 dropped at this point lands on the lower shelf in the first
    // test.
    putAt(*role, *library(), {760, 60});
    library()->staticJudgeNode(*role);
    h.wait(1);
    EXPECT_NE(role->getParent(), library());

    common::DynamicNode* tray = itemAt(*library(), {760, 60}, {60, 30});
    role->changeParent(tray, 1);
    // In the tray's coordinates this is the middle of its upper edge, as the tray is 60 by 30.
    role->setPosition({30, 30});
    // The tilt gives the last check something to prove: without it the rotation would be zero from
    // the start.
    role->setRotation(30);
    library()->staticJudgeNode(*tray);
    h.wait(1);
    EXPECT_EQ(tray->getParent(), library());
    EXPECT_NE(role->getParent(), tray);
    EXPECT_NEAR(role->getRotation(), 0, 1e-9);
}

TEST_F(GarageEquipLibraryTest, TheDoorSitsInTheLibrarysClipAndKeepsItsRecordUnderTheLibrary) {
    S_library_door* door = h.as<S_library_door>("S_library_door");
    ASSERT_NE(door, nullptr);
    // The door has two different links: its scene parent is the clip node, which cuts its drawing,
    // while holder() leads to the library. Code that needs the library must not take it from
    // getParent().
    EXPECT_EQ(door->getParent(), library()->_clip.get());
    EXPECT_EQ(door->holder().get(), library());
    EXPECT_EQ(door->getContentSize(), S_library_door::kSize);
    // The placeholder masks cut the door's whole panel.
    EXPECT_EQ(library()->_clip->getStencil()->getContentSize(), S_equip_library::kDoorWindow);
    EXPECT_EQ(door->_clip->getStencil()->getContentSize(), S_library_door::kSize);
    // Effects: 30 blocks and 5 bars alive at any time.
    h.wait(5);
    EXPECT_EQ(library()->_blockCount, S_equip_library::kBlocks);
    EXPECT_EQ(library()->_barCount, S_equip_library::kBars);
    // A finger on the ball reaches the maze through both clips and grabs it.
    auto* gate = door->_gate.get();
    // The ball's position is given in the gate's space, so the gate converts it. Converting it
    // through the ball would add the offset twice.
    const engine::Vec2 ball = gate->convertToWorldSpace(gate->_ball->getPosition());
    h.down(ball);
    EXPECT_TRUE(gate->_isTouch);
    EXPECT_EQ(plays(korvel_garage::Labyrinth_gate::kGrabSound), 1);
    h.up(ball);
    EXPECT_FALSE(gate->_isTouch);
}

TEST_F(GarageEquipLibraryTest, OnceTheDoorIsOpenDropsReachTheShelves) {
    S_library_door* door = h.as<S_library_door>("S_library_door");
    // A 40 by 40 item at this point fits the lower shelf, so a refusal comes from the door and not
    // from size or place.
    common::DynamicNode* item = itemAt(*library(), {760, 60}, {40, 40});
    item->placeStaticNode();
    h.wait(1);
    EXPECT_NE(item->getParent(), library()) << "the closed door sends it to the floor";
    door->_startActive = 2;
    // Opens the door by a direct call, without moving the ball through the maze. _startActive is
    // set beforehand.
    door->openDoor();
    h.wait(2.5);
    // The drop below depends on this flag: once it is set, the door no longer takes the item in
    // place of the library. The wait gives the opening time to finish.
    ASSERT_TRUE(door->_ignoreDetect);
    // A fresh item with the same size and place as the first, so the open door is the difference
    // between the two drops.
    common::DynamicNode* second = itemAt(*library(), {760, 60}, {40, 40});
    second->placeStaticNode();
    h.wait(1);
    EXPECT_EQ(second->getParent(), library());
}

}  // namespace
