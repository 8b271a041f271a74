#include "../ShopFixture.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_microphone.h"
#include "locations/korvel_mall/app/restaurant/node/S_microphone_place.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven_door.h"
#include "locations/korvel_mall/app/restaurant/node/S_stage.h"

// The restaurant's stage, tables, chairs and oven door played by touch: characters
// carried onto the microphones and the stage bring their tracks in and take them out
// when lifted, a cup goes back onto a table, a character sits on a chair, the oven door
// opens and closes with its sounds; everything is found again after leaving.
namespace {

using korvel_mall::restaurant::Main;
using korvel_mall::restaurant::S_microphone;
using korvel_mall::restaurant::S_microphone_place;
using korvel_mall::restaurant::S_oven;
using korvel_mall::restaurant::S_oven_door;
using korvel_mall::restaurant::S_stage;

class RestaurantStageTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        enter();
    }
    void enter() {
        h.enter("restaurant");
        h.wait(0.5);
        hideBar();
    }
    void comeBack() {
        leaveForGood();
        enter();
    }
    Main* main() const { return Main::current(); }
    double volume(std::size_t track) const { return zk::sound().volume(main()->_musicTable[track - 1]); }
    // A character of the voice kind standing on the floor in front of the stage.
    common::RoleNode* newRole(int soundIndex, double x = 700) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"soundIndex", soundIndex}, {"position", {x, 150}}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        common::ZimoTool::instance().saveData(*role, role->getPosition());
        h.frames(1);
        return role.get();
    }
    // Lifts a performer off the stage onto the floor in front of it.
    void liftOff(const common::RoleNode& role) { carry(role, reach(role) + engine::Vec2{0, -330}); }
    S_microphone* mic(int n) const { return h.as<S_microphone>("S_microphone", n); }
};

TEST_F(RestaurantStageTest, EachVoiceAtAMicrophoneBringsItsOwnTrackInAndLiftedTakesItOut) {
    struct Case {
        int soundIndex;
        std::size_t track;
    };
    show(*mic(1));
    for (const Case c : {Case{1, 5}, Case{2, 6}, Case{3, 7}, Case{4, 8}, Case{5, 9}}) {
        SCOPED_TRACE(c.soundIndex);
        common::RoleNode* role = newRole(c.soundIndex, 700);
        const int changes = plays(Main::kChangeSound);
        carry(*role, h.centreOf(*mic(1)));
        ASSERT_EQ(role->getParent(), mic(1)->place().get());
        EXPECT_TRUE(role->_isSinging);
        EXPECT_EQ(plays(Main::kChangeSound), changes + 1);
        for (std::size_t t = 4; t <= 9; ++t) EXPECT_DOUBLE_EQ(volume(t), t == c.track ? 1.0 : 0.0) << "track " << t;
        liftOff(*role);
        EXPECT_NE(role->getParent(), mic(1)->place().get());
        EXPECT_FALSE(role->_isSinging);
        EXPECT_DOUBLE_EQ(volume(c.track), 0.0);
    }
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(RestaurantStageTest, TwoSingersOfOneVoiceKeepItsTrackInUntilBothAreLifted) {
    show(*mic(1));
    common::RoleNode* first = newRole(2, 650);
    common::RoleNode* second = newRole(2, 900);
    carry(*first, h.centreOf(*mic(1)));
    carry(*second, h.centreOf(*mic(2)));
    ASSERT_EQ(second->getParent(), mic(2)->place().get());
    EXPECT_EQ(main()->performers(6), 2);
    liftOff(*first);
    EXPECT_DOUBLE_EQ(volume(6), 1.0);
    liftOff(*second);
    EXPECT_DOUBLE_EQ(volume(6), 0.0);
}

TEST_F(RestaurantStageTest, TheUkulelePlayerBringsItsTrackInAndASecondCharacterIsRefused) {
    auto* stage = h.as<S_stage>("S_stage");
    ASSERT_NE(stage, nullptr);
    show(*stage);
    common::RoleNode* player = newRole(4, 800);
    const engine::Vec2 standAt = stage->_ukulele->getPosition();
    carry(*player, stage->convertToWorldSpace({430, 150}));
    ASSERT_EQ(player->getParent(), stage);
    EXPECT_EQ(plays(Main::kChangeSound), 1);
    EXPECT_EQ(stage->performer().get(), player);
    // It stands on the ukulele's spot and holds the ukulele; only the ukulele's track comes in.
    EXPECT_NEAR(stage->referencePoint(*player).x, S_stage::kSpot.x, 1);
    EXPECT_GT(stage->_ukulele->getPositionY(), standAt.y);
    EXPECT_DOUBLE_EQ(volume(Main::kUkuleleTrack), 1.0);
    EXPECT_DOUBLE_EQ(volume(8), 0.0);
    // The ukulele is taken: the next character let go over the stage falls to the floor.
    common::RoleNode* other = newRole(5, 600);
    carry(*other, stage->convertToWorldSpace({100, 150}));
    EXPECT_EQ(other->getParent(), h.root());
    liftOff(*player);
    EXPECT_EQ(stage->performer(), nullptr);
    EXPECT_EQ(stage->_ukulele->getPosition(), standAt);
    EXPECT_DOUBLE_EQ(volume(Main::kUkuleleTrack), 0.0);
}

TEST_F(RestaurantStageTest, PerformersLeftOnTheStagePerformAgainOnTheNextVisit) {
    show(*mic(1));
    common::RoleNode* singer = newRole(3, 650);
    carry(*singer, h.centreOf(*mic(1)));
    common::RoleNode* player = newRole(1, 850);
    carry(*player, h.as<S_stage>("S_stage")->convertToWorldSpace({430, 150}));
    comeBack();
    auto* stage = h.as<S_stage>("S_stage");
    ASSERT_NE(stage->performer(), nullptr);
    auto singerAgain = mic(1)->place()->performer();
    ASSERT_NE(singerAgain, nullptr);
    EXPECT_TRUE(singerAgain->_isSinging);
    h.wait(1);
    EXPECT_DOUBLE_EQ(volume(7), 1.0);
    EXPECT_DOUBLE_EQ(volume(Main::kUkuleleTrack), 1.0);
    // The track goes out when the restored singer is lifted.
    show(*mic(1));
    liftOff(*singerAgain);
    EXPECT_DOUBLE_EQ(volume(7), 0.0);
}

TEST_F(RestaurantStageTest, ASpotSavedBesideItsMicrophoneIsMovedUnderItAndTakesSingersAgain) {
    // The layout as it was saved when the spot stood on its own on the floor's root.
    auto spot = mic(1)->place();
    spot->changeParent(h.root(), -8300);
    spot->setPosition({840, 380});
    spot->setHolder(nullptr);
    common::ZimoTool::instance().saveData(*spot, spot->getPosition());
    ASSERT_EQ(mic(1)->place(), nullptr);
    int onItsOwn = 0;
    for (const auto& r : h.layout())
        if (r["node"] == "S_microphone_place") ++onItsOwn;
    ASSERT_EQ(onItsOwn, 1);
    comeBack();
    ASSERT_NE(mic(1)->place(), nullptr);
    ASSERT_NE(mic(2)->place(), nullptr);
    EXPECT_EQ(mic(1)->place()->getPosition(), mic(1)->placePoint());
    show(*mic(1));
    common::RoleNode* singer = newRole(5, 650);
    carry(*singer, h.centreOf(*mic(1)));
    EXPECT_EQ(singer->getParent(), mic(1)->place().get());
    EXPECT_DOUBLE_EQ(volume(9), 1.0);
    // The move is saved: the next visit finds the spot under the microphone, singer and all.
    comeBack();
    ASSERT_NE(mic(1)->place(), nullptr);
    EXPECT_NE(mic(1)->place()->performer(), nullptr);
    for (const auto& r : h.layout()) EXPECT_NE(r["node"], "S_microphone_place");
}

TEST_F(RestaurantStageTest, ACupGoesBackOnATableAndACharacterSitsOnAChairAfterComingBack) {
    auto* desk = h.as<common::S_baseSurface>("S_desk");
    ASSERT_NE(desk, nullptr);
    show(*desk);
    auto* cup = h.as<common::DynamicNode>("D_cup");
    ASSERT_EQ(cup->getParent(), desk);
    const int held = desk->itemCount();
    carry(*cup, reach(*cup) + engine::Vec2{0, -200});
    ASSERT_EQ(desk->itemCount(), held - 1);
    carry(*cup, desk->convertToWorldSpace({120, 110}));
    EXPECT_EQ(cup->getParent(), desk);
    auto* chair = h.as<common::S_baseSeat>("S_chair");
    ASSERT_NE(chair, nullptr);
    common::RoleNode* guest = newRole(4, 1300);
    carry(*guest, h.centreOf(*chair));
    ASSERT_EQ(guest->getParent(), chair);
    EXPECT_EQ(guest->_status, 2);
    comeBack();
    desk = h.as<common::S_baseSurface>("S_desk");
    chair = h.as<common::S_baseSeat>("S_chair");
    EXPECT_EQ(desk->itemCount(), held);
    ASSERT_EQ(chair->takenSeats(), std::vector<bool>{true});
}

TEST_F(RestaurantStageTest, TheOvenDoorOpensAndClosesWithTheDoorSoundsAndKeepsItsState) {
    auto* oven = h.as<S_oven>("S_oven");
    ASSERT_NE(oven, nullptr);
    show(*oven);
    auto* door = h.as<S_oven_door>("S_oven_door");
    ASSERT_FALSE(door->isOpen());
    h.tap(reach(*door));
    EXPECT_TRUE(door->isOpen());
    EXPECT_EQ(plays(common::S_baseSwingDoor::kCupboardOpen), 1);
    comeBack();
    door = h.as<S_oven_door>("S_oven_door");
    ASSERT_TRUE(door->isOpen());
    EXPECT_EQ(door->_status, S_oven_door::kOpen);
    show(*door);
    h.tap(reach(*door));
    EXPECT_FALSE(door->isOpen());
    EXPECT_EQ(plays(common::S_baseSwingDoor::kCupboardClose), 1);
    comeBack();
    EXPECT_FALSE(h.as<S_oven_door>("S_oven_door")->isOpen());
}

TEST_F(RestaurantStageTest, FoodInTheOpenOvenIsTakenOutByAFingerAndTheClosedDoorShieldsIt) {
    auto* oven = h.as<S_oven>("S_oven");
    auto* door = h.as<S_oven_door>("S_oven_door");
    show(*oven);
    h.tap(reach(*door));
    ASSERT_TRUE(door->isOpen());
    auto* food = h.as<common::DynamicNode>("D_food", 3);
    ASSERT_NE(food, nullptr);
    // The oven and the food on the kitchen floor both in view.
    h.root()->scrollBy(-300, 0);
    h.frames(1);
    carry(*food, oven->convertToWorldSpace({100, 45}));
    ASSERT_EQ(food->getParent(), oven);
    // Closed, the door takes the taps over the food.
    h.tap(reach(*door));
    ASSERT_FALSE(door->isOpen());
    h.tap(h.centreOf(*food));
    EXPECT_TRUE(door->isOpen());
    EXPECT_EQ(food->getParent(), oven);
    // Open, it lies below the oven space: a finger reaches the food and takes it out.
    carry(*food, reach(*food) + engine::Vec2{0, -200});
    EXPECT_EQ(food->getParent(), h.root());
}

}  // namespace
