/*
 * Checks that a character stays with the hub floor it was saved on, and that an elevator ride or a
 * shop door moves it elsewhere. The role tests put a character down through putRole and act on it,
 * then leave and enter a floor again, so that the last answer comes from the saved data and not
 * from the live scene. rolesNamed gives that answer by counting running role nodes. The last test
 * sends the player through a shop door and back instead.
 */
#include "HubFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/select/node/S_door.h"
#include "locations/korvel_mall/app/select/popup/PopupElevator.h"

namespace {

using hubtest::HubTest;

// A character of the table put on the floor here and saved, as a drop from the role bar does.
common::RoleNode* putRole(test::Harness& h, engine::Vec2 at) {
    auto rec = common::Record::make("R_role", {{"name", "77"}});
    auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    if (!role) return nullptr;
    role->setPosition(at);
    common::ZimoTool::instance().saveData(*role);
    // The local share ends here, so the bare pointer is good only while the scene keeps the node;
    // don't use it after h.leave().
    return role.get();
}

// A record without a name reads as "", so it can't be counted for "77".
int rolesNamed(const std::string& name) {
    int n = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRole() && o->isRunning() && o->_myInfo && o->_myInfo->params.value("name", "") == name) ++n;
    return n;
}

TEST_F(HubTest, ACharacterStandsOnTheFloorItWasLeftOn) {
    enterHub(2);
    common::RoleNode* role = putRole(h, {1500, 40});
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->_myInfo->sceneId(), 1);
    EXPECT_EQ(role->_myInfo->nowIndex(), 2);
    h.leave();
    for (int floor : {1, 3, 4}) {
        enterHub(floor);
        EXPECT_EQ(rolesNamed("77"), 0) << floor;
        h.leave();
    }
    enterHub(2);
    EXPECT_EQ(rolesNamed("77"), 1);
    ASSERT_EQ(main()->_roles.size(), 1u);
}

TEST_F(HubTest, TheElevatorCarriesTheCharactersInItsCabin) {
    enterHub(1);
    common::RoleNode* role = putRole(h, {1500, 40});
    auto elevator = main()->_elevator.lock();
    ASSERT_NE(role, nullptr);
    ASSERT_NE(elevator, nullptr);
    ASSERT_TRUE(elevator->staticJudgeNode(*role));
    h.wait(0.5);
    // The comma operator makes the popup load before _popup is read.
    auto* p = dynamic_cast<korvel_mall::PopupElevator*>((main()->loadElevatorPopup(), main()->_popup.lock().get()));
    ASSERT_NE(p, nullptr);
    p->touchSelectFrame(3);
    // 0.2 s for the button, 2.3 s for a run of two floors and 1.5 s for floor 3 to come in.
    h.wait(0.2 + korvel_mall::PopupElevator::runTime(2) + 1.5);
    ASSERT_EQ(main()->_nowIndex, 3);
    EXPECT_EQ(rolesNamed("77"), 1);
    h.leave();
    enterHub(1);
    EXPECT_EQ(rolesNamed("77"), 0);
}

TEST_F(HubTest, ACharacterDroppedOnAShopDoorGoesIntoTheShop) {
    enterHub(1);
    common::RoleNode* role = putRole(h, {1250, 40});
    auto* door = h.as<korvel_mall::hub::S_door>("S_door");
    ASSERT_NE(role, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->shopName(), "supermarket");
    // Hold the record itself: the checks after the door has taken the role must not depend on the
    // node.
    common::RecordPtr rec = role->_myInfo;
    EXPECT_TRUE(door->staticJudgeNode(*role));
    EXPECT_EQ(rec->sceneId(), 3);
    EXPECT_FALSE(rec->hasParentId());
    h.leave();
    enterHub(1);
    EXPECT_EQ(rolesNamed("77"), 0);
}

TEST_F(HubTest, ATapOnTheSupermarketDoorEntersItAndComingBackStandsAtTheDoor) {
    enterHub(1);
    auto* door = h.as<korvel_mall::hub::S_door>("S_door");
    ASSERT_NE(door, nullptr);
    door->enterShop();
    h.wait(1.5);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "supermarket");
    auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    scene->getButtonLayer()->onBackButton();
    h.wait(1.5);
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_nowIndex, 1);
    EXPECT_DOUBLE_EQ(h.root()->getPositionX(), -1350 + 640.0);
}

}  // namespace
