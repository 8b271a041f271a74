#include "../HomeFixture.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "support/RoleBarLook.h"
#include "locations/korvel_home/app/home/node/D_hamster.h"
#include "locations/korvel_home/app/home/node/S_flower_shelf.h"
#include "locations/korvel_home/app/home/node/S_hamster_nest.h"
#include "locations/korvel_home/app/home/node/S_home_door.h"
#include "locations/korvel_home/app/home/node/S_rabbit_nest.h"
#include "locations/korvel_home/app/home/node/S_roller.h"
#include "zk/sound/SoundService.h"

namespace {

using korvel_home::S_home_door;

class YardTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        hometest::HomeTest::SetUp();
        h.enter("home");
        zk::sound().clearEvents();
    }
};

TEST_F(YardTest, TheFrontDoorSwingsWithItsSoundsAndDepths) {
    auto* door = h.as<S_home_door>("S_home_door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getLocalZOrder(), S_home_door::kClosedDepth);
    door->doorEvent();
    EXPECT_EQ(door->_status, S_home_door::kOpen);
    EXPECT_EQ(door->getLocalZOrder(), S_home_door::kOpenedDepth);
    EXPECT_EQ(plays("sfx26109032"), 1);
    door->doorEvent();  // opening is ready at once: this closes it
    EXPECT_EQ(door->_status, S_home_door::kClosed);
    EXPECT_EQ(plays("sfx26109033"), 1);
    door->doorEvent();  // inside the 0.15 s slam: ignored
    EXPECT_EQ(door->_status, S_home_door::kClosed);
    h.frames(2);
    EXPECT_EQ(door->getLocalZOrder(), S_home_door::kClosedDepth);
    h.frames(9);
    door->doorEvent();
    EXPECT_EQ(door->_status, S_home_door::kOpen);
    EXPECT_EQ(door->_myInfo->params["status"], 2);
}

TEST_F(YardTest, ADoorLeftOpenIsRestoredOpenAtItsRestoredDepth) {
    h.as<S_home_door>("S_home_door")->doorEvent();
    h.leave();
    common::SavedLayouts::instance().clearMemory();
    h.enter("home");
    auto* door = h.as<S_home_door>("S_home_door");
    EXPECT_EQ(door->_status, S_home_door::kOpen);
    EXPECT_EQ(door->getLocalZOrder(), S_home_door::kRestoredOpenDepth);
    EXPECT_EQ(door->_door->getPosition(), door->_openPos);
}

TEST_F(YardTest, NothingDroppedOnTheDoorStaysOnIt) {
    auto* door = h.as<S_home_door>("S_home_door");
    auto* item = itemAt(*door, {100, 200});
    double x = item->getPositionX();
    EXPECT_FALSE(door->staticJudgeNode(*item, false));
    EXPECT_NEAR(item->getPositionX(), x + S_home_door::kDropPush, 1e-9);
}

TEST_F(YardTest, TheFlowerShelfPutsItemsOnItsTiers) {
    auto* shelf = h.as<korvel_home::S_flower_shelf>("S_flower_shelf");
    ASSERT_NE(shelf, nullptr);
    struct Case {
        engine::Vec2 ref;
        bool onShelf;
        double minY, maxY;
    };
    const Case cases[] = {{{130, 300}, true, 142, 144}, {{130, 120}, true, 142, 144}, {{130, 40}, true, 46, 50},
                          {{130, 100}, true, 46, 50},   {{130, 15}, false, 0, 0},    {{300, 80}, false, 0, 0}};
    for (const Case& c : cases) {
        auto* item = itemAt(*shelf, c.ref);
        EXPECT_TRUE(shelf->staticJudgeNode(*item, false));
        EXPECT_EQ(item->getParent() == shelf, c.onShelf) << c.ref.x << "," << c.ref.y;
        if (c.onShelf) {
            double y = restingPoint(*item).y;
            EXPECT_GE(y, c.minY) << c.ref.y;
            EXPECT_LE(y, c.maxY) << c.ref.y;
        }
    }
    // A character always goes to the floor below.
    auto* role = roleAt(*shelf, {130, 300});
    shelf->staticJudgeNode(*role, false);
    EXPECT_NE(role->getParent(), shelf);
}

TEST_F(YardTest, TheGrassIsNoDropTargetAndSquashesOnceAtATime) {
    auto* grass = h.object("S_grass1");
    ASSERT_NE(grass, nullptr);
    EXPECT_TRUE(grass->_ignoreDetect);
    auto* piece = dynamic_cast<common::StaticNode*>(grass);
    piece->onTouchBegan2(0, 0, {});
    piece->onTouchBegan2(0, 0, {});  // during the squash: nothing
    int rustles = plays("sfx26109034") + plays("sfx26109035") + plays("sfx26109036");
    EXPECT_EQ(rustles, 1);
    h.frames(19);
    piece->onTouchBegan2(0, 0, {});
    rustles = plays("sfx26109034") + plays("sfx26109035") + plays("sfx26109036");
    EXPECT_EQ(rustles, 2);
}

TEST_F(YardTest, TheHamsterGoesHomeAndIntoTheWheelOneAtATime) {
    auto* nest = h.as<korvel_home::S_hamster_nest>("S_hamster_nest");
    auto* roller = h.as<korvel_home::S_roller>("S_roller");
    auto* hamster = h.as<korvel_home::D_hamster>("D_hamster");
    ASSERT_TRUE(nest && roller && hamster);
    EXPECT_EQ(hamster->getParent(), nest);
    EXPECT_FALSE(nest->isTaken());  // the layout gives no isPlace

    // Into the empty house: at (82, 28), size 0.8.
    hamster->changeParentKeepingWorld(h.root(), 0);
    putAt(*hamster, *nest, {100, 40});
    EXPECT_TRUE(nest->staticJudgeNode(*hamster, false));
    EXPECT_EQ(hamster->getParent(), nest);
    EXPECT_EQ(restingPoint(*hamster), korvel_home::S_hamster_nest::kSeat);
    EXPECT_NEAR(hamster->getScaleX(), 0.8, 1e-9);
    EXPECT_TRUE(nest->isTaken());

    // Another item on the taken house goes to the hamster area, inside the fence.
    auto* item = itemAt(*nest, {100, 40});
    EXPECT_TRUE(nest->staticJudgeNode(*item, false));
    EXPECT_EQ(item->getParent(), nest->getParent());
    double y = restingPoint(*item).y;
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 50);

    // Lifted out of the house, into the wheel: the sound, and the wheel is taken.
    nest->nodeTouchBegan(*hamster);
    EXPECT_FALSE(nest->isTaken());
    hamster->changeParentKeepingWorld(h.root(), 0);
    putAt(*hamster, *roller, {30, 20});
    EXPECT_TRUE(roller->staticJudgeNode(*hamster, false));
    EXPECT_EQ(hamster->getParent(), roller);
    EXPECT_EQ(plays("sfx26113027"), 1);
    EXPECT_TRUE(hamster->_ignoreDetect);
    // Taken out asleep, it stays no drop target.
    hamster->_isSleep = true;
    roller->nodeTouchBegan(*hamster);
    EXPECT_FALSE(roller->isTaken());
    EXPECT_TRUE(hamster->_ignoreDetect);
}

TEST_F(YardTest, CharactersGoAboveOrBesideTheHamsterFence) {
    auto* area = h.as<common::StaticNode>("S_hamster_area");
    ASSERT_NE(area, nullptr);
    // Over the area: it falls from root height 150 to the floor.
    auto* over = roleAt(*area, {300, 100});
    EXPECT_TRUE(area->staticJudgeNode(*over, false));
    EXPECT_EQ(over->getParent(), h.root());
    EXPECT_NEAR(over->getBottomY(), h.root()->getPositionY() + 150, 1e-6);
    // Beyond the right end: 35 to 40 units right of the fence. (Left of it lies the world's
    // end: see the next test.)
    auto* right = roleAt(*area, {600, 100});
    EXPECT_TRUE(area->staticJudgeNode(*right, false));
    h.wait(1);
    const double fenceRight = area->getBoundingBox().maxX();
    const double gap = right->getBoundingBox().minX() - fenceRight;
    EXPECT_GE(gap, 35 - 1e-6);
    EXPECT_LE(gap, 40 + 1e-6);
}

// The fence starts at the world's left end: a character let go past it, held by its right
// side at the edge of the screen, lands on the floor where a finger finds it again, and is
// there on the next visit.
TEST_F(YardTest, ACharacterLetGoLeftOfTheHamsterFenceLandsWithinReach) {
    h.root()->scrollTo(0, 0);
    h.frames(1);
    common::RoleNode* ky = test::roleNamed(h, "R_role", "ky");
    ASSERT_NE(ky, nullptr);
    // Out of the bar onto the floor, then taken by its right side to the screen's left edge.
    h.drag(h.centreOf(*ky), {400, 330}, 15);
    h.wait(2);
    const engine::Rect box = ky->getWorldBoundingBox();
    const engine::Vec2 grip{box.maxX() - 3, box.minY() + 20};
    h.drag(grip, {2, 120}, 15);
    h.wait(2);
    ASSERT_EQ(ky->getParent(), h.root());
    const engine::Rect landed = ky->getWorldBoundingBox();
    const double middle = h.root()->convertToNodeSpace(landed.center()).x;
    EXPECT_GE(middle, 0) << "its middle lies inside the world a scroll brings on screen";
    EXPECT_GE(ky->getPositionX(), 150) << "it stands on the floor, which starts at x 150.66";
    const engine::Vec2 at = ky->getPosition();

    h.leave();
    h.enter("home");
    common::RoleNode* again = test::roleNamed(h, "R_role", "ky");
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->getPositionX(), at.x, 1);
    EXPECT_NEAR(again->getPositionY(), at.y, 1);
}

TEST_F(YardTest, TheRabbitPenLevels) {
    auto* pen = h.as<common::StaticNode>("S_rabbit_area");
    ASSERT_NE(pen, nullptr);
    struct Case {
        engine::Vec2 ref;
        const char* expect;  // "lower", "upper", "refused", "floor"
        double y;
    };
    const Case cases[] = {{{100, 40}, "lower", 50}, {{250, 80}, "upper", 80}, {{150, 80}, "refused", 0},
                          {{-10, 30}, "floor", 0}};
    for (const Case& c : cases) {
        auto* item = itemAt(*pen, c.ref, {10, 10});
        bool taken = pen->staticJudgeNode(*item, false);
        std::string what = c.expect;
        if (what == "refused") {
            EXPECT_FALSE(taken);
            continue;
        }
        EXPECT_TRUE(taken);
        if (what == "floor") {
            EXPECT_EQ(item->getParent(), h.root());
        } else {
            EXPECT_EQ(item->getParent(), pen);
            EXPECT_NEAR(restingPoint(*item).y, c.y, 1e-9) << what;
        }
    }
}

TEST_F(YardTest, TheHutchHoldsOneOccupantAndFreesItWhateverItsPose) {
    auto* hutch = h.as<korvel_home::S_rabbit_nest>("S_rabbit_nest");
    ASSERT_NE(hutch, nullptr);
    const double w = hutch->getContentSize().width;
    auto* role = roleAt(*hutch, {w / 2, 30});
    EXPECT_TRUE(hutch->staticJudgeNode(*role, false));
    EXPECT_TRUE(hutch->isTaken());
    EXPECT_EQ(role->getParent(), hutch);
    EXPECT_NE(role->_status, 1);
    auto* second = itemAt(*hutch, {w / 2, 30});
    EXPECT_FALSE(hutch->staticJudgeNode(*second, false));

    // A restored character is seated again and still frees the hutch when lifted.
    h.leave();
    common::SavedLayouts::instance().clearMemory();
    h.enter("home");
    hutch = h.as<korvel_home::S_rabbit_nest>("S_rabbit_nest");
    common::RoleNode* again = nullptr;
    for (const auto& c : hutch->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) again = r;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(hutch->isTaken());
    EXPECT_NE(again->_status, 1);
    again->_status = 1;  // whatever its pose
    hutch->roleTouchBegan(*again);
    EXPECT_FALSE(hutch->isTaken());
}

// A hamster lifted out of the wheel while it is still hopping in is let go in its house:
// it rests where its house put it, and is there on the next visit.
TEST_F(YardTest, AHamsterTakenOutOfTheWheelMidHopRestsWhereItIsPutDown) {
    h.root()->scrollTo(0, 0);
    h.frames(1);
    auto* nest = h.as<korvel_home::S_hamster_nest>("S_hamster_nest");
    auto* roller = h.as<korvel_home::S_roller>("S_roller");
    auto* hamster = h.as<korvel_home::D_hamster>("D_hamster");
    ASSERT_TRUE(nest && roller && hamster);
    ASSERT_EQ(hamster->getParent(), nest);

    const engine::Vec2 intoWheel = roller->convertToWorldSpace({40, 50});
    h.drag(h.centreOf(*hamster), intoWheel, 8);
    ASSERT_EQ(hamster->getParent(), roller);
    // Out again while it still hops (the hop lasts 18 frames), back into the house.
    h.frames(12);
    const engine::Vec2 intoHouse = nest->convertToWorldSpace({100, 60});
    h.drag(h.centreOf(*hamster), intoHouse, 3);
    ASSERT_EQ(hamster->getParent(), nest);
    h.wait(1);
    EXPECT_NEAR(hamster->getPositionX(), restingPoint(*hamster).x, 1e-6);
    EXPECT_NEAR(hamster->getPositionY(), restingPoint(*hamster).y, 1e-6) << "it rests at its saved place";
    const engine::Vec2 at = hamster->getPosition();

    h.leave();
    h.enter("home");
    auto* again = h.as<korvel_home::D_hamster>("D_hamster");
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->getPositionX(), at.x, 1e-6);
    EXPECT_NEAR(again->getPositionY(), at.y, 1e-6);
}

// The yard's gift box shows its rabbit well to its right. Carried to the screen's left edge
// with the world at its left end and let go, the box itself lands with its middle inside the
// world, where a finger finds it on the next visit too.
TEST_F(YardTest, TheGiftBoxLetGoAtTheLeftEdgeLandsWithItsMiddleInsideTheWorld) {
    h.root()->scrollTo(0, 0);
    h.frames(1);
    auto* box = h.as<common::DynamicNode>("D_packingbox");
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->getCascadeBoundingBox().maxX(), box->getWorldBoundingBox().maxX() + 100)
        << "what it holds is drawn beside it";
    // Held near its right side, so that its middle goes past the screen's edge.
    const engine::Rect shown = box->getWorldBoundingBox();
    h.drag({shown.maxX() - 10, shown.midY()}, {12, 620}, 12);
    h.wait(1);
    ASSERT_EQ(box->getParent(), h.root());
    auto middle = [&](const common::DynamicNode& b) { return h.root()->convertToNodeSpace(b.getWorldBoundingBox().center()).x; };
    EXPECT_GE(middle(*box), 0) << "its middle lies inside the world a scroll brings on screen";

    h.leave();
    h.enter("home");
    auto* again = h.as<common::DynamicNode>("D_packingbox");
    ASSERT_NE(again, nullptr);
    EXPECT_GE(middle(*again), 0);
}

}  // namespace
