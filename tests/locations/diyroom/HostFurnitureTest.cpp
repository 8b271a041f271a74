/*
 * Drives furniture with simulated drags and taps, then checks who holds what through parents and
 * status values. Two of the tests build their pieces and the third uses the front door already in
 * the scene; each then calls revisit() and fetches the pieces anew, since pointers from the
 * earlier visit no longer count. The role bar is hidden at set-up, and again after a revisit where
 * the restored pieces and characters are examined.
 */
#include "PlayFixture.h"
#include "common/bases/BaseHostFurniture.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/layers/WorldRoot.h"
#include "support/RoleBarLook.h"
#include "support/TouchPoint.h"

// The catalogue's host furniture played by touch: a character on a sofa, a toy on a
// cabinet, the lamp switched, found again after leaving and coming back.
namespace {

using common::BaseHostFurniture;

class DiyHostFurnitureTest : public diyroomtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        hideBar();
    }
    void hideBar() {
        test::hideRoleBar(h.root());
        h.frames(1);
    }
    // Gives a point where the node can be touched, which need not be its centre. Drags start here
    // but end at an offset from the target's centre.
    engine::Vec2 reach(const engine::Node& n) const { return test::touchPoint(h.root(), n); }
    void dragOnto(const engine::Node& thing, const engine::Node& onto, engine::Vec2 offset) {
        h.drag(reach(thing), h.centreOf(onto) + offset);
        // The drop needs time to settle before a test reads the new parent.
        h.wait(0.8);
    }
};

TEST_F(DiyHostFurnitureTest, ASofaSeatsACabinetHoldsAndTheLampSwitchesAndAllIsThereAgain) {
    auto* sofa = build<BaseHostFurniture>("S_sofa", {300, 200}, {{"tag", 1}, {"name", 2}});
    auto* cabinet = build<BaseHostFurniture>("S_cabinet", {700, 200}, {{"tag", 3}});
    auto* lamp = build<BaseHostFurniture>("S_lamp", {1000, 200});
    ASSERT_NE(sofa, nullptr);
    ASSERT_NE(cabinet, nullptr);
    ASSERT_NE(lamp, nullptr);
    h.frames(2);
    // The character and the toy start beside their pieces, so a later parent of sofa or cabinet
    // can only come from the drag.
    common::RoleNode* kid = roleAt(*sofa, {-150, 0});
    common::DynamicNode* toy = itemAt(*cabinet, {-150, 0}, {40, 40});
    h.wait(0.5);

    dragOnto(*kid, *sofa, {0, 40});
    EXPECT_EQ(kid->getParent(), sofa);
    // Status 2 goes with sitting; the same field reads 1 once the character is lifted.
    EXPECT_EQ(kid->_status, 2);
    dragOnto(*toy, *cabinet, {0, 60});
    EXPECT_EQ(toy->getParent(), cabinet);
    h.tap(reach(*lamp));
    // One tap leaves the lamp dark, so a newly built lamp starts lit.
    EXPECT_FALSE(lamp->isLit());
    EXPECT_EQ(plays(common::S_baseSwitchLamp::kOffSound), 1);

    revisit();
    hideBar();
    sofa = h.as<BaseHostFurniture>("S_sofa");
    cabinet = h.as<BaseHostFurniture>("S_cabinet");
    ASSERT_NE(sofa, nullptr);
    ASSERT_NE(cabinet, nullptr);
    kid = test::roleNamed(h, "R_role", "21");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->getParent(), sofa);
    EXPECT_EQ(kid->_status, 2);
    EXPECT_EQ(held(*cabinet, "D_toy").size(), 1u);
    // Lifted off the sofa, the character stands.
    h.down(reach(*kid));
    // Read between down and up: lifting alone ends the sitting, before any drop.
    EXPECT_EQ(kid->_status, 1);
    h.up(reach(*kid));
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(DiyHostFurnitureTest, TheFrontDoorOpensOnATapAndStaysOpen) {
    auto* door = h.as<common::S_baseSwingDoor>("S_door");
    ASSERT_NE(door, nullptr);
    // The door belongs to the scene and may lie outside the view, so it is scrolled into reach
    // before the tap is aimed.
    test::scrollToShow(h.root(), *door);
    h.frames(1);
    h.tap(reach(*door));
    h.wait(0.5);
    EXPECT_TRUE(door->isOpen());
    EXPECT_EQ(plays(common::S_baseSwingDoor::kPassageOpen), 1);
    revisit();
    EXPECT_TRUE(h.as<common::S_baseSwingDoor>("S_door")->isOpen());
}

TEST_F(DiyHostFurnitureTest, ACupStandsUnderTheCoffeeMachinesNozzleAndACharacterSitsOnTheToilet) {
    auto* machine = build<BaseHostFurniture>("S_coffee_machine", {400, 200});
    auto* toilet = build<BaseHostFurniture>("S_closestool", {800, 200});
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(toilet, nullptr);
    h.frames(2);
    common::DynamicNode* cup = itemAt(*machine, {-150, 0}, {30, 40});
    common::DynamicNode* second = itemAt(*machine, {-250, 0}, {30, 40});
    common::RoleNode* kid = roleAt(*toilet, {-150, 0});
    // A name of its own keeps this character apart from the first, which is looked up as 21 after
    // the revisit.
    common::RoleNode* other = roleAt(*toilet, {150, 0}, {{"name", "31"}});
    h.wait(0.5);

    // One cup on the drip tray; a second is refused. The toilet seats one character, at
    // its seat, and no second.
    dragOnto(*cup, *machine, {0, -70});
    EXPECT_EQ(cup->getParent(), machine);
    // Same target and offset as the first cup, so the occupied tray is what makes the difference.
    dragOnto(*second, *machine, {0, -70});
    EXPECT_NE(second->getParent(), machine);
    dragOnto(*kid, *toilet, {0, 20});
    EXPECT_EQ(kid->getParent(), toilet);
    EXPECT_EQ(kid->_status, 2);
    dragOnto(*other, *toilet, {0, 20});
    EXPECT_NE(other->getParent(), toilet);

    revisit();
    hideBar();
    machine = h.as<BaseHostFurniture>("S_coffee_machine");
    toilet = h.as<BaseHostFurniture>("S_closestool");
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(toilet, nullptr);
    // Still exactly one: the refused cup has not joined the first through saving and rebuilding.
    EXPECT_EQ(common::S_baseSurface::itemsOn(*machine), 1);
    kid = test::roleNamed(h, "R_role", "21");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->getParent(), toilet);
    EXPECT_EQ(kid->_status, 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
