/*
 * Drops items on the restaurant's oven and checks where they come to rest: inside, on the worktop,
 * on a hob or on the floor. SetUp finds the oven and its door; drop() then sets the door, hands
 * the item to staticJudgeNode and lets time run before the parent and position are read. Pots also
 * change _potPos and _light, which must agree with what stands on the hobs after a lift and on a
 * later visit. The closing test goes through dragged touches instead of direct calls.
 */
#include "../ShopFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven.h"
#include "locations/korvel_mall/app/restaurant/node/S_oven_door.h"

namespace {

using korvel_mall::restaurant::S_oven;
using korvel_mall::restaurant::S_oven_door;

class RestaurantOvenTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        h.enter("restaurant");
        oven = h.as<S_oven>("S_oven");
        ASSERT_NE(oven, nullptr);
        door = oven->_door.lock().get();
        ASSERT_NE(door, nullptr);
    }
    // Drops a thing on the oven and lets it settle.
    common::DynamicNode* drop(const char* type, engine::Vec2 at, engine::Size size, bool open,
                              nlohmann::json params = nlohmann::json::object()) {
        // A touch toggles the door, so it is sent only when the state differs; asking twice for an
        // open door must not close it.
        if (door->isOpen() != open) door->onTouchBegan2(0, 0, {});
        common::DynamicNode* item = itemAt(*oven, at, size, type, params);
        oven->staticJudgeNode(*item);
        h.wait(1.5);
        return item;
    }
    S_oven* oven = nullptr;
    S_oven_door* door = nullptr;
};

TEST_F(RestaurantOvenTest, WhereADroppedThingGoes) {
    enum Where { Inside, Worktop, Floor };
    struct Case {
        const char* what;
        const char* type;
        engine::Vec2 at;
        engine::Size size;
        bool open;
        Where where;
        double y;  // the bottom's height on the oven (inside and on the worktop)
    };
    const Case cases[] = {
        {"food low into the open oven", "D_food", {100, 60}, {40, 30}, true, Inside, 40},
        {"masked food inside, clamped up", "D_mask_food", {100, 10}, {40, 30}, true, Inside, 25},
        {"food low, door closed, above 50", "D_food", {100, 60}, {40, 30}, false, Worktop, 105},
        {"food low, door closed, below 50", "D_food", {100, 40}, {40, 30}, false, Floor, 0},
        {"a cup is never put inside", "D_cup", {100, 60}, {30, 30}, true, Worktop, 105},
        {"high on the worktop, clamped down", "D_cup", {100, 190}, {30, 30}, false, Worktop, 140},
        {"100 high: the floor whatever the door", "D_food", {100, 60}, {40, 100}, true, Floor, 0},
        {"150 wide: the floor", "D_food", {100, 120}, {150, 30}, true, Floor, 0},
        {"left of the worktop's end", "D_cup", {-40, 120}, {30, 30}, false, Floor, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* item = drop(c.type, c.at, c.size, c.open);
        if (c.where == Floor) {
            EXPECT_EQ(item->getParent(), h.root());
            continue;
        }
        ASSERT_EQ(item->getParent(), oven);
        EXPECT_NEAR(bottomIn(*oven, *item).y, c.y, 0.5);
        EXPECT_EQ(item->_ignoreDetect, c.where == Inside);
        if (c.where == Inside) {
            EXPECT_NEAR(item->getScaleX(), 0.8, 1e-9);
            EXPECT_DOUBLE_EQ(item->_myInfo->params.value("size", 0.0), 1.0);
            // The order follows the height of the drop, not the height of rest: food dropped at 60
            // rests at 40 and gets 300 - 60 = 240, while food dropped at 10 gets 290.
            EXPECT_DOUBLE_EQ(item->getLocalZOrder(), 300 - c.at.y);
        }
        item->removeFromParent();
    }
}

TEST_F(RestaurantOvenTest, PotsTakeTheHobsAndLightTheirRings) {
    ASSERT_FALSE(oven->_light[0]->isVisible());
    common::DynamicNode* first = drop("D_pot", {50, 120}, {60, 40}, false, {{"benchOffsetY", 4}});
    ASSERT_EQ(first->getParent(), oven);
    // The pot is pulled from x 50 to the left hob at 60.5. Index 0 of _potPos and _light is that
    // hob, index 1 the right one at 187.7.
    EXPECT_NEAR(bottomIn(*oven, *first).x, 60.5, 0.5);
    EXPECT_NEAR(bottomIn(*oven, *first).y, 120, 0.5);
    EXPECT_EQ(oven->_potPos[0], 1);
    EXPECT_TRUE(oven->_light[0]->isVisible());
    // A second pot on the taken hob falls; the ring stays lit.
    common::DynamicNode* second = drop("D_pot", {40, 120}, {60, 40}, false);
    EXPECT_EQ(second->getParent(), h.root());
    EXPECT_TRUE(oven->_light[0]->isVisible());
    // The right hob is free.
    common::DynamicNode* right = drop("D_pot", {200, 120}, {60, 40}, false);
    EXPECT_EQ(right->getParent(), oven);
    EXPECT_NEAR(bottomIn(*oven, *right).x, 187.7, 0.5);
    EXPECT_EQ(oven->_potPos[1], 1);
    // Picking the first up frees its hob.
    oven->nodeTouchBegan(*first);
    h.wait(0.5);
    EXPECT_EQ(oven->_potPos[0], 0);
    EXPECT_FALSE(oven->_light[0]->isVisible());
    EXPECT_FALSE(oven->lightDisappear(10));  // already free: nothing
}

TEST_F(RestaurantOvenTest, RingsAndTheInsideScaleComeBackFromTheSavedLayout) {
    drop("D_pot", {200, 120}, {60, 40}, false);
    drop("D_food", {100, 60}, {40, 30}, true);
    // The second round leaves from a layout that was itself restored, so it fails if the pot or
    // the food survives one save but not the next.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        h.leave();
        h.enter("restaurant");
        oven = h.as<S_oven>("S_oven");
        ASSERT_NE(oven, nullptr);
        EXPECT_EQ(oven->_potPos[0], 0);
        EXPECT_EQ(oven->_potPos[1], 1);
        EXPECT_TRUE(oven->_light[1]->isVisible());
        // Counting gives the scale check its force: with no food among the children the loop would
        // pass without testing anything, and a duplicate would go unseen.
        int inside = 0;
        for (const auto& c : oven->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_food") {
                EXPECT_NEAR(d->getScaleX(), 0.8, 1e-9);
                ++inside;
            }
        EXPECT_EQ(inside, 1);
    }
}

TEST_F(RestaurantOvenTest, TheGuideHopsTheWorktopAndAnOvenWithoutADoorIsClosed) {
    drop("D_cup", {100, 120}, {30, 30}, false);
    EXPECT_FALSE(oven->guideAction(true).has_value());
    EXPECT_EQ(plays(S_oven::kGuideSound), 1);
    EXPECT_EQ(plays(S_oven::kGuideVoice), 0);
    EXPECT_TRUE(oven->guideAction(false).has_value());
    EXPECT_EQ(plays(S_oven::kGuideVoice), 1);
    h.wait(1);
    EXPECT_TRUE(h.errors.empty());
    // Without its door the oven counts as closed: food dropped low stays on the worktop.
    if (!door->isOpen()) door->onTouchBegan2(0, 0, {});
    door->removeFromParent();
    // drop() would read the removed door, so its steps are done by hand here. With an open door
    // the same food at 60 goes inside and rests at 40.
    common::DynamicNode* food = itemAt(*oven, {100, 60}, {40, 30}, "D_food");
    oven->staticJudgeNode(*food);
    h.wait(1.5);
    ASSERT_EQ(food->getParent(), oven);
    EXPECT_FALSE(food->_ignoreDetect);
    EXPECT_NEAR(bottomIn(*oven, *food).y, 105, 0.5);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace

namespace {

TEST_F(RestaurantOvenTest, AChildPutsAPotOnAHobAndTakesItOffAgain) {
    h.root()->scrollTo(-2900, 0);
    h.frames(2);
    common::DynamicNode* pot = nullptr;
    // The lookup gives null past the last pot, which ends the loop. Pots with another parent are
    // passed over, and the first one standing on the root is taken.
    for (int n = 1; auto* p = h.as<common::DynamicNode>("D_pot", n); ++n)
        if (p->getParent() == h.root()) {
            pot = p;
            break;
        }
    ASSERT_NE(pot, nullptr);
    const engine::Vec2 hob = oven->convertToWorldSpace({60.5, 125});
    h.drag(test::Harness::centreOf(*pot), hob);
    h.wait(1.5);
    ASSERT_EQ(pot->getParent(), oven);
    EXPECT_EQ(oven->_potPos[0], 1);
    // Read again, because the pot has moved to its resting place on the hob since the first drag.
    const engine::Vec2 from = test::Harness::centreOf(*pot);
    h.drag(from, {hob.x - 300, 100});
    h.wait(1.5);
    EXPECT_NE(pot->getParent(), oven);
    EXPECT_EQ(oven->_potPos[0], 0);
    EXPECT_FALSE(oven->_light[0]->isVisible());
}

}  // namespace
