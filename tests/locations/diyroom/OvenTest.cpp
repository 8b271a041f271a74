/*
 * Checks how a kitchen oven treats things dropped on it, how its door runs the heating, what comes
 * back on later visits, and how a coffee machine's nozzle follows a finger. The oven tests hand
 * items straight to staticJudgeNode and work the door through its touch handler. Opening lets food
 * in; closing cooks it and starts the glow, the bar and the hot pipe. These effects run on timers,
 * so a check depends on the waits before it, and nodes are looked up again after revisit().
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/D_food.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_cupboard.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_injector.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven_door.h"

namespace {

using korvel_diyroom::D_food;
using korvel_diyroom::S_injector;
using korvel_diyroom::S_oven;
using korvel_diyroom::S_oven_door;

class DiyOvenTest : public diyroomtest::PlayTest {
protected:
    // Kitchen cupboard 2 with its model-1 oven and door, as its catalogue row builds it.
    S_oven* oven() {
        auto* c = build<korvel_diyroom::S_cupboard>(
            "S_cupboard", {900, 100}, {{"tag", 2}},
            {{{"node", "S_oven"},
              {"params", {{"tag", 1}, {"position", {413.7, -0.3}}}},
              {"child", {{{"node", "S_oven_door"}, {"params", {{"tag", 1}, {"position", {102.9, 3.4}}}}}}}}});
        return held<S_oven>(*c, "S_oven").front();
    }
    S_oven* ovenInRoom() {
        auto* c = h.as<korvel_diyroom::S_cupboard>("S_cupboard");
        return c ? held<S_oven>(*c, "S_oven").front() : nullptr;
    }
    // The raw pointer does not keep the door alive: use it only while the furniture still owns the
    // door. It is null once the door is gone.
    static S_oven_door* door(const S_oven& o) { return o._door.lock().get(); }
    // Calls the door's handler directly, without a hit test. The first tap on a newly built oven
    // opens the door, the next one closes it. The 0.05 s spent here counts towards the timings
    // checked afterwards.
    void tap(S_oven& o) {
        door(o)->onTouchBegan2(0, 0, {});
        h.wait(0.05);
    }
    common::DynamicNode* food(const S_oven& o, engine::Vec2 at, engine::Size size, int status = 1) {
        return itemAt(o, at, size, "D_food", {{"status", status}});
    }
};

TEST_F(DiyOvenTest, TheDropRule) {
    // A true answer from staticJudgeNode does not mean that the oven took the item: the toy on the
    // hob gets true and is still not on the oven. So refused and taken are separate, and bottom
    // and z count only for taken rows.
    struct Case {
        const char* what;
        bool open;
        const char* type;
        int variant;
        engine::Vec2 at;
        engine::Size size;
        bool refused;   // false: asked the next piece
        bool taken;     // on the oven
        engine::Vec2 bottom;
        double z;
    };
    // The food box runs from x 55 to 170. Food 50 wide shrinks to 40, so its middle stops at 55 +
    // 20 = 75. Food 120 wide gets the bounds 55 + 60 = 115 and 170 - 60 = 110, whose middle is
    // 112.5. The z expected for food is 300 less the y it is dropped at: 260 for 40, 290 for 10. A
    // pot goes on the hob with the door closed too.
    const Case cases[] = {
        // 150 x 50 shrinks to 120 x 40: 120 fits the box's x max 170; the crossed x bounds
        // give their middle.
        {"food 120 wide inside", true, "D_food", 1, {110, 40}, {150, 50}, false, true, {112.5, 20}, 260},
        {"small food clamped into the box", true, "D_food", 1, {60, 10}, {50, 30}, false, true, {75, 10}, 290},
        {"food 80 high after the shrink", true, "D_food", 1, {110, 40}, {50, 100}, false, false, {}, 0},
        {"food behind the closed door", false, "D_food", 1, {110, 40}, {50, 30}, false, false, {}, 0},
        {"left of x 15", true, "D_food", 1, {10, 40}, {20, 20}, true, false, {}, 0},
        {"a pot at the middle goes to ring 2", true, "D_pot", 1, {110, 100}, {60, 40}, false, true, {157.8, 114.9},
         S_oven::kPotZ},
        {"a pot left of the middle goes to ring 1", false, "D_pot", 1, {60, 140}, {60, 40}, false, true,
         {51.4, 114.5}, S_oven::kPotZ},
        {"a pot of variant 2 stands 15 lower", true, "D_pot", 2, {160, 100}, {60, 40}, false, true,
         {157.8, 114.9 - 15}, S_oven::kPotZ},
        {"a toy on the hob", true, "D_toy", 1, {110, 100}, {30, 30}, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        S_oven* o = oven();
        if (c.open) tap(*o);
        common::DynamicNode* item = itemAt(*o, c.at, c.size, c.type, {{"tag", c.variant}, {"status", 1}});
        // Read before the drop: food is judged at its shrunken size (100 high counts as 80), and
        // an item that is not taken must end with the scale it came with.
        const double scale = item->getScaleX();
        EXPECT_EQ(o->staticJudgeNode(*item), !c.refused) << c.what;
        h.wait(0.3);
        EXPECT_EQ(item->getParent() == o, c.taken) << c.what;
        if (c.taken) {
            const engine::Vec2 b = bottomIn(*o, *item);
            EXPECT_NEAR(b.x, c.bottom.x, 0.5) << c.what;
            EXPECT_NEAR(b.y, c.bottom.y, 0.5) << c.what;
            EXPECT_EQ(item->getLocalZOrder(), c.z) << c.what;
            EXPECT_NEAR(item->getScaleX(), std::string(c.type) == "D_food" ? 0.8 : 1, 1e-6) << c.what;
            EXPECT_EQ(item->_ignoreDetect, std::string(c.type) != "D_pot") << c.what;
        } else {
            EXPECT_NEAR(item->getScaleX(), scale, 1e-6) << c.what;
        }
        // Takes the oven away with its parent, so the next row starts with a closed, empty one.
        o->getParent()->removeFromParent();
    }
}

TEST_F(DiyOvenTest, ClosingTheDoorGlowsCooksAndHeatsAndOpeningStops) {
    S_oven* o = oven();
    S_oven_door* d = door(*o);
    ASSERT_NE(d, nullptr);
    tap(*o);
    EXPECT_EQ(plays(S_oven_door::kOpenSound), 1);
    EXPECT_EQ(particles(*o, S_oven_door::kOpenParticle), 1);
    EXPECT_TRUE(d->_ignoreDetect);
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/oven/1/door/2.png");
    EXPECT_EQ(d->_myInfo->params["status"], S_oven_door::kOpen);
    common::DynamicNode* raw = food(*o, {100, 40}, {40, 30});
    common::DynamicNode* cooked = food(*o, {130, 40}, {40, 30}, D_food::kCooked);
    ASSERT_TRUE(o->staticJudgeNode(*raw));
    ASSERT_TRUE(o->staticJudgeNode(*cooked));
    h.wait(0.3);

    tap(*o);
    EXPECT_EQ(plays(S_oven_door::kCloseSound), 1);
    EXPECT_EQ(d->getPictureName(), "diyroom/static/oven/1/door/1.png");
    // The closing itself cooks the food: status and record have changed after 0.05 s, long before
    // the bar is full.
    EXPECT_EQ(raw->_status, D_food::kCooked);
    EXPECT_EQ(raw->_myInfo->params["status"], D_food::kCooked);
    EXPECT_EQ(cooked->_status, D_food::kCooked);
    // With the 0.05 s inside tap(), 0.51 s have passed: the glow has finished its first step at
    // 150 and the one-second bar is about half full. The next waits reach 1.01 s, with the glow at
    // 50, and 2.06 s, just after its four steps end.
    h.wait(0.46);
    EXPECT_NEAR(d->_red->getOpacity(), 150, 8);  // the glow: 150, 50, 120, 0, 0.5 s each
    EXPECT_NEAR(o->_progress->getPercentage(), 50, 6);
    h.wait(0.5);
    EXPECT_NEAR(o->_progress->getPercentage(), 100, 1e-6);  // full after 1 s, then pulsing
    EXPECT_NEAR(d->_red->getOpacity(), 50, 8);
    h.wait(1.05);
    EXPECT_NEAR(d->_red->getOpacity(), 0, 1);
    EXPECT_LT(o->_hotPipe->getOpacity(), 256);
    EXPECT_GE(o->_hotPipe->getOpacity(), 230);

    tap(*o);
    EXPECT_EQ(o->_progress->getOpacity(), 0);
    h.wait(0.25);
    EXPECT_EQ(o->_hotPipe->getOpacity(), 0);
}

// Heating hangs on the door, not on the contents: nothing was laid in, yet the bar and the pipe
// run.
TEST_F(DiyOvenTest, ClosingAnEmptyOvenStartsItAllTheSame) {
    S_oven* o = oven();
    tap(*o);
    tap(*o);
    h.wait(0.5);
    EXPECT_GT(o->_progress->getPercentage(), 0);
    EXPECT_GT(o->_hotPipe->getOpacity(), 200);
}

TEST_F(DiyOvenTest, BackWithFoodInsideAClosedOvenItHeatsAtOnceWithAFullBar) {
    S_oven* o = oven();
    tap(*o);
    ASSERT_TRUE(o->staticJudgeNode(*food(*o, {100, 40}, {40, 30})));
    common::DynamicNode* pot = itemAt(*o, {60, 140}, {60, 40}, "D_pot");
    ASSERT_TRUE(o->staticJudgeNode(*pot));
    h.wait(0.3);
    tap(*o);
    h.wait(0.3);
    // The second pass checks that a restored oven is saved as well as the first one was: the pot
    // still counts once, and the food is not shrunk again to 0.64.
    for (int visit = 0; visit < 2; ++visit) {
        revisit();
        S_oven* again = ovenInRoom();
        ASSERT_NE(again, nullptr) << visit;
        EXPECT_EQ(main()->_kitchenOven.lock().get(), again) << visit;
        EXPECT_EQ(door(*again)->_status, S_oven_door::kClosed) << visit;
        // Filling from zero takes 1 s, so 100 right after entry means that the bar was set full,
        // not run.
        EXPECT_EQ(again->_progress->getPercentage(), 100) << visit;
        EXPECT_GT(again->_progress->getOpacity(), 240) << visit;  // shown, pulsing
        auto foods = held(*again, "D_food");
        ASSERT_EQ(foods.size(), 1u) << visit;
        EXPECT_EQ(foods.front()->_status, D_food::kCooked) << visit;
        EXPECT_NEAR(foods.front()->getScaleX(), 0.8, 1e-6) << visit;
        auto pots = held(*again, "D_pot");
        ASSERT_EQ(pots.size(), 1u) << visit;
        EXPECT_NEAR(pots.front()->getScaleX(), 0.8, 1e-6) << visit;
        EXPECT_FALSE(pots.front()->_ignoreDetect) << visit;
        EXPECT_EQ(again->_lightCount, 1) << visit;
        EXPECT_TRUE(again->_light[0]->isVisible()) << visit;
    }
    // Left open, the door is open on the next visit, at its hinge.
    tap(*ovenInRoom());
    revisit();
    S_oven_door* d = door(*ovenInRoom());
    EXPECT_EQ(d->_status, S_oven_door::kOpen);
    EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    EXPECT_EQ(d->getPosition(), (engine::Vec2{102.9, 3.4}));
    EXPECT_EQ(d->getPictureName(), "diyroom/static/oven/1/door/2.png");
}

TEST_F(DiyOvenTest, TwoPotsOnRingOneAndOneTakenAwayDarkenTheRingButNotThePlate) {
    S_oven* o = oven();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(o->staticJudgeNode(*itemAt(*o, {60, 140}, {60, 40}, "D_pot")));
    EXPECT_EQ(o->_lightCount, 2);
    auto pots = held(*o, "D_pot");
    ASSERT_EQ(pots.size(), 2u);
    // Tells the oven that a pot is being lifted. The first lift already puts out _light[0], while
    // _light2 stays at 255 until the second pot goes.
    o->nodeTouchBegan(*pots.front());
    h.wait(0.35);
    EXPECT_FALSE(o->_light[0]->isVisible());
    EXPECT_EQ(o->_light2.front()->getOpacity(), 255);
    o->nodeTouchBegan(*pots.back());
    EXPECT_EQ(o->_light2.front()->getOpacity(), 0);
}

TEST_F(DiyOvenTest, TheCoffeeNozzleSwingsTowardsTheFingerWithinReach) {
    auto* machine = build<common::BaseFurniture>(
        "S_coffee_machine", {1500, 150}, {{"tag", 1}},
        {{{"node", "S_injector"},
          {"params",
           {{"position", {116.4, 76.6}}, {"anchor", {0.2, 1}}, {"z", 5},
            {"imgName", "diyroom/static/s_coffee_machine/2.png"}}}}});
    auto* nozzle = held<S_injector>(*machine, "S_injector").front();
    const engine::Vec2 at = machine->convertToWorldSpace(nozzle->getPosition());
    EXPECT_FALSE(nozzle->staticJudgeNode(*itemAt(*nozzle, {0, 0}, {10, 10})));
    nozzle->onTouchBegan2(at.x, at.y, {});
    h.wait(0.2);
    EXPECT_NEAR(nozzle->_buuule->getOpacity(), 255, 2);
    struct Move {
        double dx, tilt;
    };
    // The order matters. Within reach the tilt is -0.3 degrees per unit, so 50 gives -15 and -30
    // gives 9. Out of reach the nozzle keeps its last tilt: 100 leaves the 0 of the move before
    // it, -150 leaves the 9.
    for (const Move& m : {Move{50, -15}, Move{-50, 15}, Move{0, 0}, Move{100, 0}, Move{-30, 9}, Move{-150, 9}}) {
        nozzle->onTouchMoved2(at.x + m.dx, at.y, {});
        EXPECT_NEAR(nozzle->getRotation(), m.tilt, 1e-9) << m.dx;
    }
    nozzle->onTouchEnded2(at.x, at.y, {});
    // Letting go starts the swing back, and _isTouch stays set until that has ended.
    EXPECT_TRUE(nozzle->_isTouch);
    h.wait(0.21);
    EXPECT_NEAR(nozzle->getRotation(), 0, 1e-9);
    EXPECT_FALSE(nozzle->_isTouch);
    EXPECT_EQ(nozzle->_buuule->getOpacity(), 0);
}

}  // namespace
