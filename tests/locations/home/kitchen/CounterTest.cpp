/*
 * Checks the kitchen's storage furniture: the counter with its cupboard doors, the display cabinet
 * with its sliding panes, the utensil rack and the worktop. Most tests place an item in a piece's
 * own coordinates, hand it to staticJudgeNode and compare the new parent, resting point and depth.
 * A true result means that the piece dealt with the drop, which may still leave the item on the
 * floor or on another piece; false means that it refused. Door tests instead follow status,
 * position and flags through a movement, where the order of taps and waits matters.
 */
#include <optional>

#include "KitchenFixture.h"
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2_door.h"
#include "locations/korvel_home/app/home/node/S_kitchen_shelf.h"
#include "locations/korvel_home/app/home/node/S_worktop.h"

namespace {

using korvel_home::S_cabinet_door;
using korvel_home::S_kitchen_cabinet2;
using korvel_home::S_kitchen_cabinet2_door;
using korvel_home::S_kitchen_shelf;
using korvel_home::S_worktop;

class CounterTest : public kitchentest::KitchenTest {
protected:
    korvel_home::S_kitchen_cabinet* counter() const { return piece<korvel_home::S_kitchen_cabinet>("S_kitchen_cabinet"); }
    S_cabinet_door* cupboardDoor(int n) const { return piece<S_cabinet_door>("S_cabinet_door", n); }
    S_kitchen_cabinet2* display() const { return piece<S_kitchen_cabinet2>("S_kitchen_cabinet2"); }
    S_kitchen_cabinet2_door* pane(int n) const { return piece<S_kitchen_cabinet2_door>("S_kitchen_cabinet2_door", n); }
    S_kitchen_shelf* rack() const { return piece<S_kitchen_shelf>("S_kitchen_shelf"); }
    S_worktop* worktop() const { return piece<S_worktop>("S_worktop"); }
};

TEST_F(CounterTest, TheCounterBodyRefusesEveryDrop) {
    auto* item = itemAt(*counter(), {300, 150}, {30, 30});
    EXPECT_FALSE(counter()->staticJudgeNode(*item, false));
    const engine::Rect box = counter()->getWorldBoundingBox();
    // The touch area is 1.3 times as high as the visible box, so a counter 100 high would react
    // over 130.
    EXPECT_DOUBLE_EQ(counter()->getInteractiveBox().size.height, box.size.height * 1.3);
}

TEST_F(CounterTest, ACupboardDoorSwingsOnATapAndOpenLetsDropsReachTheCupboardBehind) {
    S_cabinet_door* door = cupboardDoor(1);
    bringIntoView(*door);
    const engine::Vec2 closedPlace = door->getPosition();
    // An item let go where the closed door hangs, over the worktop's cupboard.
    auto dropped = [&] {
        auto* item = itemAt(*counter(), {60, 20}, {30, 30});
        letGo(*item);
        return item;
    };
    EXPECT_EQ(dropped()->getParent(), h.root());  // the closed door sends it to the floor

    h.tap(h.centreOf(*door));
    EXPECT_EQ(door->_status, S_cabinet_door::kOpen);
    EXPECT_EQ(plays(S_cabinet_door::kOpenSound), 1);
    EXPECT_EQ(door->getPosition(), door->_openPos);
    EXPECT_EQ(door->getPictureName(), "home/static/kitchencabinet/door1/2.png");
    // With the flag set the open door is passed over as a drop target, which is what lets the next
    // item through to the cupboard.
    EXPECT_TRUE(door->_ignoreDetect);
    EXPECT_EQ(door->_myInfo->params["status"], S_cabinet_door::kOpen);
    // The resting point stays at the closed place even though getPosition() now reports _openPos.
    EXPECT_EQ(restingPoint(*door), closedPlace);
    EXPECT_EQ(dropped()->getParent(), worktop());  // now it reaches the cupboard

    door->doorEvent();
    EXPECT_EQ(door->_status, S_cabinet_door::kClosed);
    EXPECT_EQ(plays(S_cabinet_door::kCloseSound), 1);
    EXPECT_EQ(door->getPosition(), closedPlace);
    EXPECT_TRUE(door->_ignoreDetect);  // a drop target again once the squash is over
    door->doorEvent();                 // during the squash: ignored
    EXPECT_EQ(door->_status, S_cabinet_door::kClosed);
    // Ten frames outlast the squash. Both flags have to drop by then: one would keep the door deaf
    // to further events, the other would keep it from catching items.
    h.frames(10);
    EXPECT_FALSE(door->_isDoorMove);
    EXPECT_FALSE(door->_ignoreDetect);
}

TEST_F(CounterTest, TheDisplayCabinetPutsWhatItTakesOnTheLevelOfItsDropHeight) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        engine::Size size;
        std::optional<std::size_t> level;  // 0 top, 1 middle, 2 bottom; nothing: refused
    };
    // The drop height chooses the level: 170 goes to the top, 120 to the middle, 30 to the bottom.
    // The item's own height then decides whether it fits, so 90 is too high for the middle shelf
    // while even 120 is fine on the top.
    const Case cases[] = {
        {"high: the top", {100, 170}, {30, 40}, 0},
        {"the top takes any height", {100, 200}, {30, 120}, 0},
        {"the middle shelf", {100, 120}, {30, 40}, 1},
        {"90 high on the middle shelf: refused", {100, 120}, {30, 90}, std::nullopt},
        {"the bottom shelf", {150, 30}, {30, 40}, 2},
        {"below 8: refused", {100, 5}, {30, 40}, std::nullopt},
        {"at x 10 or less: refused", {8, 120}, {30, 40}, std::nullopt},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*display(), c.ref, c.size);
        const bool taken = display()->staticJudgeNode(*item, false);
        EXPECT_EQ(taken, c.level.has_value()) << c.what;
        if (!c.level) {
            // Refused items are removed as well, so that nothing is left over for the next case.
            item->removeFromParent(true);
            continue;
        }
        ASSERT_EQ(item->getParent(), display()) << c.what;
        const S_kitchen_cabinet2::Level& level = S_kitchen_cabinet2::kLevels[*c.level];
        const engine::Vec2 rest = restingPoint(*item);
        EXPECT_GE(rest.y, level.minY - 1e-9) << c.what;
        // On a level with lessHeight the upper limit shrinks by the item's height, so that its top
        // edge stays under the board above: an item 40 high may rest no higher than maxY - 40.
        EXPECT_LE(rest.y, (level.lessHeight ? level.maxY - c.size.height : level.maxY) + 1e-9) << c.what;
        // Subtracting the resting height puts lower items in front of higher ones on the same
        // level.
        EXPECT_EQ(item->getLocalZOrder(), level.depth - rest.y) << c.what;
        item->removeFromParent(true);
    }
    // A character dropped high stands on the top.
    auto* role = roleAt(*display(), {120, 190});
    EXPECT_TRUE(display()->staticJudgeNode(*role, false));
    EXPECT_EQ(role->getParent(), display());
}

TEST_F(CounterTest, APaneSlidesHalfASecondIgnoringTapsAndIsSavedWhenTheHomeIsLeft) {
    S_kitchen_cabinet2_door* first = pane(1);
    EXPECT_EQ(first->getPosition(), S_kitchen_cabinet2_door::kLeftPlace);
    EXPECT_EQ(pane(2)->getPosition(), S_kitchen_cabinet2_door::kRightPlace);
    EXPECT_TRUE(first->onTouchBegan2(0, 0, {}));
    // The status changes as soon as the slide starts, while the position follows only at its end.
    // Code that reads the status during the slide sees the destination.
    EXPECT_EQ(first->_status, S_kitchen_cabinet2_door::kRight);
    EXPECT_EQ(plays(S_kitchen_cabinet2_door::kSlideSound), 1);
    h.wait(0.25);
    first->doorEvent();  // halfway: it does not turn back
    EXPECT_EQ(first->_status, S_kitchen_cabinet2_door::kRight);
    EXPECT_EQ(plays(S_kitchen_cabinet2_door::kSlideSound), 1);
    // Together with the first wait this makes 0.55 seconds, just past the half second that the
    // slide takes.
    h.wait(0.3);
    EXPECT_EQ(first->getPosition(), S_kitchen_cabinet2_door::kRightPlace);
    EXPECT_FALSE(first->_isDoorMove);
    EXPECT_EQ(first->_myInfo->params["status"], 1);  // written when the home is left
    revisit();
    EXPECT_EQ(pane(1)->_status, S_kitchen_cabinet2_door::kRight);
    EXPECT_EQ(pane(1)->getPosition(), S_kitchen_cabinet2_door::kRightPlace);
}

TEST_F(CounterTest, UtensilsHangOnTheNearestFreeHookAndTheRackShakes) {
    S_kitchen_shelf* shelf = rack();
    // The layout hangs a utensil on every hook: a fourth gets no place.
    auto* fourth = itemAt(*shelf, {60, 10}, {20, 40}, "D_kitchenware");
    EXPECT_FALSE(shelf->placeNodeToShelf(*fourth));
    // A 1 marks a taken hook and a 0 a free one, in order from left to right.
    EXPECT_EQ(shelf->_vacancys, (std::array<int, 3>{1, 1, 1}));

    // Take the middle utensil off; an item 8 away from that hook does not count as hanging.
    common::DynamicNode* middle = nullptr;
    // The middle hook is at x 63, and a utensil hanging there has exactly that x.
    for (auto* u : held(*shelf, "D_kitchenware"))
        if (u->getPositionX() == 63) middle = u;
    ASSERT_NE(middle, nullptr);
    lift(*middle);
    middle->removeFromParent(true);
    auto* beside = itemAt(*shelf, {60, 10}, {10, 10});
    common::PlaceParams p;
    p.pos = engine::Vec2{71, 10};
    p.high = 0;
    // Placing the item directly bypasses the rack's own choice of hook, which would have moved it
    // to x 63 or refused it.
    beside->placeNode(shelf, p);
    // The seats are worked out again from what is on the rack. The item at x 71 is 8 away from the
    // hook at 63, so the middle entry becomes 0.
    shelf->resetSeats();
    EXPECT_EQ(shelf->_vacancys, (std::array<int, 3>{1, 0, 1}));

    // The fourth utensil, let go below the board, hangs on the free hook.
    letGo(*fourth);
    ASSERT_EQ(fourth->getParent(), shelf);
    // The resting point is already the hook while the utensil is still on its way. It travels at
    // the moving depth and changes to the hanging depth on arrival, within 14 frames.
    EXPECT_EQ(restingPoint(*fourth), (engine::Vec2{63, S_kitchen_shelf::kHangY}));
    EXPECT_EQ(fourth->getLocalZOrder(), S_kitchen_shelf::kMovingDepth);
    h.frames(14);
    EXPECT_EQ(fourth->getLocalZOrder(), S_kitchen_shelf::kHangingDepth);
    EXPECT_DOUBLE_EQ(fourth->getRotation(), 180);
    EXPECT_TRUE(shelf->_shakeing);
    // Half a second covers the whole shake. Utensil and rack must both return to their exact
    // places, or repeated drops would make them drift.
    h.wait(0.5);
    EXPECT_FALSE(shelf->_shakeing);
    EXPECT_NEAR(fourth->getPositionY(), S_kitchen_shelf::kHangY, 1e-9);
    EXPECT_EQ(shelf->getPosition(), (engine::Vec2{86, 250}));
    // The fourth utensil filled the last gap, so one more finds no free hook.
    EXPECT_FALSE(shelf->placeNodeToShelf(*itemAt(*shelf, {150, 10}, {20, 40}, "D_kitchenware")));
}

TEST_F(CounterTest, TheRackBoardTakesSmallItemsAndHandsTheRestToTheWorktop) {
    auto* small = itemAt(*rack(), {100, 60}, {30, 40});
    EXPECT_TRUE(rack()->staticJudgeNode(*small, false));
    ASSERT_EQ(small->getParent(), rack());
    EXPECT_EQ(restingPoint(*small), (engine::Vec2{100, 52}));
    auto* tall = itemAt(*rack(), {60, 60}, {30, 70});
    // The result is true although the rack does not keep the item: at 70 high it is passed on to
    // the worktop, and the drop counts as dealt with.
    EXPECT_TRUE(rack()->staticJudgeNode(*tall, false));
    EXPECT_NE(tall->getParent(), rack());
    EXPECT_EQ(tall->getParent(), worktop());
}

TEST_F(CounterTest, TheWorktopPutsItemsOnTopOrInItsCupboard) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        std::optional<engine::Vec2> minRest, maxRest;  // nothing: the floor
        double depth;
    };
    // Heights are bands because the drop may settle anywhere within them, whereas x is exact.
    // Equal minimum and maximum mean a clamped place: a drop at (189, 120) ends at (175, 110).
    const Case cases[] = {
        {"on the top", {100, 60}, {30, 20}, "D_toy", engine::Vec2{100, 88}, engine::Vec2{100, 110}, 2000},
        {"the top, clamped at its right end", {189, 120}, {30, 20}, "D_toy", engine::Vec2{175, 110},
         engine::Vec2{175, 110}, 2000},
        {"in the cupboard", {50, 20}, {30, 30}, "D_toy", engine::Vec2{50, 6}, engine::Vec2{50, 15}, 1000},
        {"61 to 65 high: on the cupboard's floor", {50, 20}, {30, 63}, "D_toy", engine::Vec2{50, 6},
         engine::Vec2{50, 6}, 1000},
        {"66 high: the floor", {50, 20}, {30, 66}, "D_toy", std::nullopt, std::nullopt, 0},
        {"right of the cupboard: the floor", {170, 20}, {30, 30}, "D_toy", std::nullopt, std::nullopt, 0},
        {"a pot at the corner goes to the oven, which refuses it: the floor", {20, 80}, {30, 30}, "D_pot",
         std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*worktop(), c.ref, c.size, c.type);
        // Even the cases that end on the floor return true, since the worktop itself sends the
        // item there.
        EXPECT_TRUE(worktop()->staticJudgeNode(*item, false)) << c.what;
        if (!c.minRest) {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            item->removeFromParent(true);
            continue;
        }
        ASSERT_EQ(item->getParent(), worktop()) << c.what;
        const engine::Vec2 rest = restingPoint(*item);
        EXPECT_NEAR(rest.x, c.minRest->x, 1e-9) << c.what;
        EXPECT_GE(rest.y, c.minRest->y - 1e-9) << c.what;
        EXPECT_LE(rest.y, c.maxRest->y + 1e-9) << c.what;
        // An item resting at 88 on the top gets depth 1912 and one at 6 in the cupboard gets 994,
        // so things on the top are drawn in front of those inside.
        EXPECT_EQ(item->getLocalZOrder(), c.depth - rest.y) << c.what;
        item->removeFromParent(true);
    }
}

}  // namespace
