/*
 * Checks where the garage's shelves, pegboard and freezer lay what is let go on them, and what
 * they send to the floor. The first test runs the shared placement rule as a pure calculation; the
 * others use a live garage, where a drop is judged, animated and then read back through the item's
 * parent and resting point. Skate slots and freezer effects keep state of their own, which
 * pick-ups and door events change, so the order of calls within those tests matters. The last test
 * works through real touches, to show that a shut lid covers what lies under it.
 */
#include <optional>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/node/D_skate.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_freezer.h"
#include "locations/korvel_garage/app/garage/node/S_freezerdoor.h"
#include "locations/korvel_garage/app/garage/node/S_holeWall.h"
#include "locations/korvel_garage/app/garage/node/S_paint_stand.h"
#include "locations/korvel_garage/app/garage/node/S_projectionl_cabinet.h"
#include "locations/korvel_garage/app/garage/node/S_skate_shelf.h"
#include "locations/korvel_garage/app/garage/node/S_tire_cabinet.h"

namespace {

using garagetest::GarageTest;
using namespace korvel_garage;

// The shared drop rule, member by member: where a drop with bottom centre P and box
// W x H lies, or that it is refused.
TEST(GarageShelfRule, EachMemberTakesItsBandsWindowsAndSizes) {
    // The place p and the result are in the piece's own units, and cw is the piece's width. Some
    // pieces measure their right-hand limit or their middle from it.
    struct Case {
        const char* what;
        const ShelfRule& rule;
        double cw;
        engine::Vec2 p;
        double w, h;
        std::optional<engine::Vec2> lies;  // nothing: refused
    };
    // The freezer needs the whole width of the drop between 70 and 400, then lays it no further
    // right than 370. At x 360 a drop 60 wide ends at 390 and is laid at 370 - 30 = 340; at x 371
    // it ends at 401 and is refused.
    const ShelfRule& fz = S_freezer::kRule;
    const ShelfRule& pg = S_holeWall::kRule;  // W and H already the middle 60 %
    // Two shelves: a drop above 20 and below 150 is laid between 65 and 75, one from 150 up
    // between 175 and 180. The ends keep 110 clear, so a drop 40 wide at x 100 moves to 110 + 20 =
    // 130. One 400 wide would need at least 310, past the middle, so the limits cross and it lies
    // at 285.
    const ShelfRule& ps = S_paint_stand::kRule;
    // A drop may start below the piece's bottom edge: -19 is taken and raised to 10, while -20 is
    // refused. High drops come down to 15.
    const ShelfRule& pc = S_projectionl_cabinet::kRule;
    // The right end keeps 5 clear: a drop 40 wide at x 338 is laid at 340 - 5 - 20 = 315. Its
    // height ends up between 40 and 60.
    const ShelfRule& sk = S_skate_shelf::kRule;
    // The shelves part at a drop height of 100: 99 goes to the lower one at 30, 100 to the upper
    // one at 150. The left end keeps 40 clear, so a tyre 60 wide at x 5 moves to 40 + 30 = 70.
    const ShelfRule& tc = S_tire_cabinet::kRule;
    const Case cases[] = {
        {"freezer: too wide", fz, 653, {200, 60}, 90, 20, std::nullopt},
        {"freezer: too tall", fz, 653, {200, 60}, 20, 70, std::nullopt},
        {"freezer: right end, laid no further than 370", fz, 653, {360, 0}, 60, 20, engine::Vec2{340, 50}},
        {"freezer: span past 400", fz, 653, {371, 60}, 60, 20, std::nullopt},
        {"freezer: span before 70", fz, 653, {99, 60}, 60, 20, std::nullopt},
        {"freezer: high drop", fz, 653, {200, 300}, 20, 20, engine::Vec2{200, 55}},
        {"pegboard: hangs", pg, 500, {100, 50}, 60, 30, engine::Vec2{100, 50}},
        {"pegboard: too low", pg, 500, {100, 30}, 60, 30, std::nullopt},
        {"pegboard: too wide", pg, 500, {250, 100}, 120, 30, std::nullopt},
        {"pegboard: too tall", pg, 500, {250, 100}, 30, 60, std::nullopt},
        {"pegboard: past the right end", pg, 500, {441, 100}, 60, 30, std::nullopt},
        {"pegboard: high, clamped", pg, 500, {250, 400}, 60, 30, engine::Vec2{250, 200}},
        {"paint stand: at 20", ps, 570, {285, 20}, 40, 40, std::nullopt},
        {"paint stand: lower band, bottom", ps, 570, {285, 21}, 40, 40, engine::Vec2{285, 65}},
        {"paint stand: lower band, top", ps, 570, {285, 149}, 40, 40, engine::Vec2{285, 75}},
        {"paint stand: upper band from 150", ps, 570, {285, 150}, 40, 40, engine::Vec2{285, 175}},
        {"paint stand: upper band, top", ps, 570, {285, 400}, 40, 40, engine::Vec2{285, 180}},
        {"paint stand: too tall", ps, 570, {285, 100}, 40, 75, std::nullopt},
        {"paint stand: at 90 from the end", ps, 570, {90, 100}, 40, 40, std::nullopt},
        {"paint stand: 110 plus half inside", ps, 570, {100, 100}, 40, 40, engine::Vec2{130, 75}},
        {"paint stand: crossed clamp gives the middle", ps, 570, {100, 100}, 400, 40, engine::Vec2{285, 75}},
        {"projector: too wide", pc, 130, {65, 50}, 110, 20, std::nullopt},
        {"projector: at -20", pc, 130, {65, -20}, 50, 20, std::nullopt},
        {"projector: low", pc, 130, {65, -19}, 50, 20, engine::Vec2{65, 10}},
        {"projector: high", pc, 130, {65, 90}, 50, 20, engine::Vec2{65, 15}},
        {"skate shelf: at 20", sk, 340, {170, 20}, 40, 40, std::nullopt},
        {"skate shelf: base shelf", sk, 340, {170, 21}, 40, 40, engine::Vec2{170, 40}},
        {"skate shelf: high", sk, 340, {338, 300}, 40, 40, engine::Vec2{315, 60}},
        {"tyre cabinet: at -20", tc, 410, {200, -20}, 60, 60, std::nullopt},
        {"tyre cabinet: lower shelf", tc, 410, {200, -19}, 60, 60, engine::Vec2{200, 20}},
        {"tyre cabinet: below 100", tc, 410, {200, 99}, 60, 60, engine::Vec2{200, 30}},
        {"tyre cabinet: upper shelf from 100", tc, 410, {200, 100}, 60, 60, engine::Vec2{200, 150}},
        {"tyre cabinet: upper shelf, top", tc, 410, {5, 300}, 60, 60, engine::Vec2{70, 155}},
        {"tyre cabinet: too tall", tc, 410, {200, 50}, 60, 110, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = GarageShelf::ruleTarget(c.rule, c.p, c.w, c.h, c.cw);
        // ASSERT leaves the test on a mismatch, so past this line a result in `got` means that
        // `lies` holds one too and may be read.
        ASSERT_EQ(got.has_value(), c.lies.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(got->x, c.lies->x, 1e-9) << c.what;
            EXPECT_NEAR(got->y, c.lies->y, 1e-9) << c.what;
        }
    }
}

class ShelvesTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    // Lets an item go on a piece and waits for it to rest.
    void drop(common::StaticNode& piece, common::DynamicNode& item) {
        // The return value is not used; the tests look at the item's parent afterwards, which
        // tells a taken item from a refused one.
        piece.staticJudgeNode(item);
        h.wait(1);
    }
    S_skate_shelf* shelf() const { return h.as<S_skate_shelf>("S_skate_shelf"); }
    D_skate* skate(int n) const { return h.as<D_skate>("D_skate", n); }
};

TEST_F(ShelvesTest, AnItemTakenLiesOnTheShelfAndOneRefusedGoesToTheFloor) {
    auto* stand = h.as<S_paint_stand>("S_paint_stand");
    common::DynamicNode* can = itemAt(*stand, {285, 100}, {30, 40});
    drop(*stand, *can);
    ASSERT_EQ(can->getParent(), stand);
    // Let go at 100, the can is on the lower shelf's band and settles at its upper limit, 75. The
    // next one, at 10, is below the band that starts above 20.
    EXPECT_EQ(restingPoint(*can), (engine::Vec2{285, 75}));
    common::DynamicNode* low = itemAt(*stand, {285, 10}, {30, 40});
    drop(*stand, *low);
    EXPECT_NE(low->getParent(), stand);
    // The tyre cabinet places quietly and plays its own sound once.
    auto* cabinet = h.as<S_tire_cabinet>("S_tire_cabinet");
    common::DynamicNode* tyre = itemAt(*cabinet, {200, 120}, {60, 60}, "D_vehicle_tyre");
    drop(*cabinet, *tyre);
    EXPECT_EQ(tyre->getParent(), cabinet);
    EXPECT_EQ(plays("sfx26119018"), 1);
}

TEST_F(ShelvesTest, APegboardPlaceTakenByAHungToolSendsTheToolToTheFloor) {
    auto* board = h.as<S_holeWall>("S_holeWall");
    auto* hammer = h.object("D_iron_hammer");
    // The test needs a hammer already hanging on the board, because the first drop is aimed at it.
    ASSERT_EQ(hammer->getParent(), board);
    // Onto the hammer: refused.
    const engine::Rect hb = hammer->getWorldBoundingBox();
    // The tool's bottom middle is put on the hammer's, so their middles overlap. Only the middle
    // 60 % of a box counts on this board, here 60 x 36 of the 100 x 60.
    common::DynamicNode* tool = itemAt(*board, board->convertToNodeSpace({hb.center().x, hb.minY()}), {100, 60}, "D_wrench");
    drop(*board, *tool);
    EXPECT_NE(tool->getParent(), board);
    EXPECT_EQ(plays("sfx26119009"), 0);
    // Beside everything, low on the left (the tools hang from x 45 on, above y 40).
    common::DynamicNode* other = itemAt(*board, {455, 45}, {40, 20}, "D_wrench");
    // Confirms that the place is free before the drop, so a refusal there could not be blamed on a
    // neighbour. The middle of this 40 wide tool reaches from 443 to 467.
    EXPECT_FALSE(S_holeWall::hungItemIn(S_holeWall::middle(other->getWorldBoundingBox()), *other));
    drop(*board, *other);
    EXPECT_EQ(other->getParent(), board);
    EXPECT_EQ(plays("sfx26119009"), 1);
}

TEST_F(ShelvesTest, SkatesTakeTheNearestFreeSlotOnly) {
    S_skate_shelf* s = shelf();
    // There is one entry for each slot, 1 for taken and 0 for free; index 0 is slot 1.
    EXPECT_EQ(s->_posInfo, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(s->skateNum(), 3);
    // Ties go to the lower slot.
    EXPECT_EQ(S_skate_shelf::getPlacePos({120, 0}).second, 1);
    EXPECT_EQ(S_skate_shelf::getPlacePos({220, 0}).second, 2);
    // A fourth skate always falls.
    common::DynamicNode* fourth = itemAt(*s, {170, 150}, {40, 30}, "D_skate");
    drop(*s, *fourth);
    EXPECT_NE(fourth->getParent(), s);
    // A skate stands upright on the shelf and is laid flat when it falls to the floor.
    EXPECT_EQ(fourth->getRotation(), D_skate::kFlatAngle);
    // Slot 1 freed by a pick-up, slot 2 still taken: a skate at 220 finds slot 2 taken.
    D_skate* first = skate(1);
    // The pick-up call is what frees the slot, and it comes before the change of parent, while the
    // skate is still the shelf's child.
    s->nodeTouchBegan(*first);
    EXPECT_EQ(s->_posInfo[0], 0);
    first->changeParentKeepingWorld(h.root(), 100);
    struct Case {
        engine::Vec2 at;
        bool taken;
    };
    // Slot 1 is the only free one. At 220 the nearest is slot 2, which is taken, and the skate is
    // not passed on to a free one; 80 is too low, and 400 is beyond the shelf's end. The accepted
    // drop comes last because it fills the slot.
    for (const Case c : {Case{{220, 150}, false}, Case{{120, 80}, false}, Case{{400, 150}, false}, Case{{120, 150}, true}}) {
        // Each refusal lays the skate flat on the floor, so its angle is set back before the next
        // try.
        first->setRotation(0);  // carried upright
        putAt(*first, *s, c.at);
        drop(*s, *first);
        EXPECT_EQ(first->getParent() == s, c.taken) << c.at.x << "," << c.at.y;
        if (!c.taken) first->changeParentKeepingWorld(h.root(), 100);
    }
    EXPECT_EQ(restingPoint(*first), S_skate_shelf::kSlot[0]);
    EXPECT_EQ(s->_posInfo, (std::array<int, 3>{1, 1, 1}));
    // A vehicle is never laid on the base shelf.
    auto* kart = h.as<D_vehicle>("D_vehicle_karting");
    drop(*s, *kart);
    EXPECT_NE(kart->getParent(), s);
}

TEST_F(ShelvesTest, TheSkateShelfsTallBoxKeepsItsBottom) {
    S_skate_shelf* s = shelf();
    const engine::Rect own = s->getWorldBoundingBox();
    const engine::Rect tall = s->getInteractiveBox();
    EXPECT_EQ(tall.minY(), own.minY());
    // The box in which the shelf reacts grows only upwards: a shelf 100 high would react up to 350
    // above its bottom. This lets it catch skates held well above the board.
    EXPECT_DOUBLE_EQ(tall.size.height, 3.5 * own.size.height);
}

TEST_F(ShelvesTest, ASkateMovedBetweenSlotsIsFoundThereOnTheNextVisit) {
    S_skate_shelf* s = shelf();
    D_skate* third = skate(3);
    s->nodeTouchBegan(*third);
    third->changeParentKeepingWorld(h.root(), 100);
    D_skate* first = skate(1);
    s->nodeTouchBegan(*first);
    first->changeParentKeepingWorld(h.root(), 100);
    // Lifted off the shelf, as a finger does, and let fall on the floor.
    first->setHolder(nullptr);
    // The save records that the skate has left the shelf. Without it the next visit could find it
    // back in its old slot.
    common::ZimoTool::instance().saveData(*first);
    first->placeFloor();
    // At x 60 the nearest slot is the first, which has just been freed, so the third skate moves
    // there and slot 3 stays empty.
    putAt(*third, *s, {60, 150});
    drop(*s, *third);
    ASSERT_EQ(third->getParent(), s);
    h.leave();
    h.enter("Garage");
    // The shelf is looked up again, since `s` belongs to the visit that has ended. Its slots now
    // have to be worked out from where the saved skates stand.
    EXPECT_EQ(shelf()->_posInfo, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(shelf()->skateNum(), 2);
}

TEST_F(ShelvesTest, TheColdAirFollowsTheDoors) {
    auto* freezer = h.as<S_freezer>("S_freezer");
    // The freezer holds its doors weakly, so lock() may give null; the assertion guards the calls
    // below.
    auto door1 = freezer->_door1.lock();
    auto door2 = freezer->_door2.lock();
    ASSERT_TRUE(door1 && door2);
    EXPECT_EQ(door1->_tag, 1);
    EXPECT_EQ(door2->_tag, 2);
    // Door 1, then door 2: no cold air once both are open.
    door1->doorEvent();
    ASSERT_NE(freezer->coldAir(1), nullptr);
    EXPECT_EQ(freezer->coldAir(1)->getPosition(), (engine::Vec2{120, 92}));
    door2->doorEvent();
    // The cold air takes 0.3 s to stop and keeps its entry until then, so the check waits a little
    // longer.
    h.wait(0.35);
    EXPECT_EQ(freezer->coldAir(1), nullptr);
    EXPECT_EQ(freezer->coldAir(2), nullptr);
    // Door 1 closes: door 2 alone shows it.
    door1->doorEvent();
    ASSERT_NE(freezer->coldAir(2), nullptr);
    EXPECT_EQ(freezer->coldAir(2)->getPosition(), (engine::Vec2{300, 92}));
    // Door 1 opens again: door 2's stays, door 1 gets none.
    door1->doorEvent();
    // Whichever door shows the cold air first keeps it; opening the other one neither moves it nor
    // adds a second.
    EXPECT_EQ(freezer->coldAir(1), nullptr);
    EXPECT_NE(freezer->coldAir(2), nullptr);
    // Both closed, then door 1 closed and reopened within 0.3 s: no new cold air.
    door2->doorEvent();
    door1->doorEvent();
    h.wait(0.35);
    door1->doorEvent();
    // Kept only to compare addresses, to tell the same effect from a new one.
    engine::Node* air = freezer->coldAir(1);
    ASSERT_NE(air, nullptr);
    door1->doorEvent();
    // 0.1 s is shorter than the 0.3 s stop, so the old effect still holds the entry when the door
    // opens again.
    h.wait(0.1);
    door1->doorEvent();
    EXPECT_EQ(freezer->coldAir(1), air) << "the stopping effect is still the entry";
}

TEST_F(ShelvesTest, ADrinkTakenOutTwiceSteamsOnce) {
    auto* freezer = h.as<S_freezer>("S_freezer");
    auto* drink = h.as<common::DynamicNode>("D_drinks");
    freezer->nodeTouchBegan(*drink);
    engine::Node* vapour = freezer->vapourOn(*drink);
    ASSERT_NE(vapour, nullptr);
    h.wait(2);
    // Taking the drink again while it steams must find the running vapour and not add another. The
    // vapour is there after 2 s and gone by 5.1 s after the first take.
    freezer->nodeTouchBegan(*drink);
    EXPECT_EQ(freezer->vapourOn(*drink), vapour);
    h.wait(3.1);
    EXPECT_EQ(freezer->vapourOn(*drink), nullptr);
}

TEST_F(ShelvesTest, WhatTheFreezerRefusesLandsOnTheFloorLine) {
    auto* freezer = h.as<S_freezer>("S_freezer");
    struct Case {
        const char* what;
        engine::Vec2 at;
        engine::Size size;
        bool onLine;
    };
    for (const Case c : {Case{"too wide", {200, 100}, {95, 20}, true}, Case{"left end band", {20, 150}, {95, 20}, false}}) {
        common::DynamicNode* item = itemAt(*freezer, c.at, c.size);
        // Asked before the drop, because the drop moves the item and the answer depends on where
        // it is.
        const engine::Vec2 floor = common::ZimoTool::instance().getFloorPoint(*item);
        drop(*freezer, *item);
        EXPECT_NE(item->getParent(), freezer) << c.what;
        // The item may end up under any floor node, so its height is turned into the root's units
        // before it is compared.
        const double y = h.root()->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition())).y;
        // Both items are 95 wide, so the place decides: over the middle the item goes to the
        // freezer's own floor line, at the left end to its ordinary floor point.
        EXPECT_NEAR(y, c.onLine ? S_freezer::kFloorLine : floor.y, 1) << c.what;
    }
    // A drink small enough is laid inside.
    common::DynamicNode* drink = itemAt(*freezer, {360, 0}, {60, 20});
    drop(*freezer, *drink);
    ASSERT_EQ(drink->getParent(), freezer);
    EXPECT_EQ(restingPoint(*drink), (engine::Vec2{340, 50}));
}

}  // namespace

TEST_F(ShelvesTest, ThroughTouchesAShutLidKeepsTheDrinksInAndOnceOpenAFingerTakesOneOut) {
    auto* freezer = h.as<S_freezer>("S_freezer");
    ASSERT_NE(freezer, nullptr);
    auto lid = freezer->_door1.lock();
    ASSERT_TRUE(lid);
    // Touches only reach what is on the screen, so the freezer is scrolled to the middle first,
    // and a frame passes before any place is read.
    h.root()->scrollBy(640 - h.centreOf(*freezer).x);
    h.frames(1);
    // The drink lying under the left lid, in the middle of it.
    common::DynamicNode* drink = nullptr;
    for (const auto& c : freezer->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_drinks") {
            // The range from 120 to 180 picks a drink well under the left lid, so that the touch
            // falls on the lid and not on its edge.
            const double x = d->getPositionX();
            if (x > 120 && x < 180) drink = d;
        }
    ASSERT_NE(drink, nullptr);
    const engine::Vec2 at = h.centreOf(*drink);
    h.down(at);
    EXPECT_EQ(h.root()->carried(1), nullptr) << "a finger took a drink through the shut lid";
    // Pressing and letting go at one point makes a tap, and this tap is what opens the lid. The
    // second press uses the same point, so only the lid's state differs.
    h.up(at);
    h.wait(0.3);
    ASSERT_TRUE(lid->_isOpen) << "a tap on the shut lid did not open it";
    h.down(at);
    EXPECT_EQ(h.root()->carried(1), drink) << "the open lid still covers the drink";
    h.up(at);
}
