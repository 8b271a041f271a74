/*
 * Plays the shared furniture behaviours in a small scene by simulated touches and checks what a
 * piece accepts, where the thing comes to rest and what is restored on the next visit. The fixture
 * binds type names to traits before a scene is entered, because the names in a test's table must
 * be known when the scene is built. A test then goes from its table through enterWith to drags or
 * taps and checks on the live objects, and usually on through comeBack, so that the last checks
 * read the saved layout. Pointers to pieces belong to one visit and are fetched again after a
 * return.
 */
#include <gtest/gtest.h>

#include "TestLocation.h"
#include "common/bases/D_baseSeatItem.h"
#include "common/bases/S_baseButton.h"
#include "common/bases/S_baseDispenser.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/bases/S_baseToilet.h"
#include "common/bases/S_plainCarton.h"
#include "common/bases/S_plainDustbin.h"
#include "common/objects/RoleNode.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "common/tool/DropBox.h"
#include "support/RoleBarLook.h"
#include "zk/sound/SoundService.h"

// The host furniture families on a small scene, played by touch: what each takes, how
// many, where, and what comes back after leaving.
namespace {

using common::HostPieceTraits;

constexpr const char* kScope = "test/testroom";

nlohmann::json rec(const std::string& node, nlohmann::json params, nlohmann::json child = nullptr) {
    nlohmann::json r = {{"node", node}, {"params", params}};
    // A record without children gets no child key at all, instead of one holding null.
    if (!child.is_null()) r["child"] = child;
    return r;
}
// A box of its own size (no picture), the bottom middle at (x, y).
nlohmann::json box(double x, double y, double w, double h, nlohmann::json more = nlohmann::json::object()) {
    // These two keys are written last, so they win over the same keys in the extra parameters. The
    // argument is a copy, and the caller's object stays as it was.
    more["position"] = {x, y};
    more["contentSize"] = {w, h};
    return more;
}

class HostFamiliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shares in the traits are fractions of the piece's height. A surface of 0.8, 0.9 and 2 on
        // a desk 100 high has its band from 80 to 90 and holds two items; a dispenser's 0.1 and
        // 0.2 on a machine 300 high put the tray at 30 to 60.
        common::registerHostPieces(kScope, {
                                               {"S_desk", HostPieceTraits::surface(0.8, 0.9, 2)},
                                               {"S_bench", HostPieceTraits::seat(2, 0.4)},
                                               {"S_loo", HostPieceTraits::toilet(0.5)},
                                               {"S_nail", HostPieceTraits::hook()},
                                               {"S_glassdoor", HostPieceTraits::door()},
                                               {"S_tent", HostPieceTraits::door("sfx26118005", "sfx26118006",
                                                                              common::DoorOpening::Move)},
                                               {"S_lamp", HostPieceTraits::lamp()},
                                               {"S_key", HostPieceTraits::button("sfx26106048", "sfx26110036")},
                                               {"S_colum", HostPieceTraits::hidden()},
                                               {"D_cart", HostPieceTraits::seat(1, 0.3)},
                                               {"S_bin", HostPieceTraits::bin()},
                                               {"S_tissues", HostPieceTraits::tissues()},
                                               {"S_machine", HostPieceTraits::dispenser("D_ball", 3, 0.1, 0.2)},
                                               {"S_broken_machine", HostPieceTraits::dispenser("D_none", 1, 0.1, 0.2)},
                                           });
        common::TypeRegistry::instance().add<common::GenericItem>(kScope, "D_paper");
    }
    void enterWith(nlohmann::json table) {
        testloc::TestMain::table() = std::move(table);
        // The reset makes the scene start from the table just set. Without it, a layout saved by
        // the case before could be restored in its place.
        h.enter("testroom", {{"isReset", true}});
    }
    // Leaves, drops the layouts held in memory and enters without a reset, so what appears has to
    // come from what was stored. Pointers taken before the call must not be used after it.
    void comeBack() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        h.enter("testroom");
    }
    // Drags the thing so that the middle of its bottom edge ends at the screen point.
    void dragBottomTo(const engine::Node& thing, engine::Vec2 screen) {
        const engine::Rect b = thing.getWorldBoundingBox();
        const engine::Vec2 grab = b.center();
        // The thing is held by its centre, so the release point is shifted by the distance from
        // its bottom middle to that centre. For a box 30 high the finger lets go 15 above the
        // wanted point.
        h.drag(grab, screen + (grab - engine::Vec2{b.midX(), b.minY()}));
        // Gives the thing time to settle before a test reads its position or parent.
        h.wait(0.6);
    }
    // The screen point of a piece's own point.
    static engine::Vec2 at(const engine::Node& piece, engine::Vec2 local) { return piece.convertToWorldSpace(local); }
    // Counts starts of one sound over the whole event list, not since the last call, so the
    // expected numbers are running totals. Other event types for the same id are left out.
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    test::Harness h{testloc::opener()};
};

TEST_F(HostFamiliesTest, ASurfaceTakesItemsOnItsTopBandClampedToItsWidthUpToItsCapacity) {
    struct Case {
        const char* what;
        engine::Vec2 drop;  // the bottom middle, in the desk's units
        bool taken;
        double x;           // where the bottom middle lands
    };
    // The desk is 300 x 100: the band is y 80 to 90; an item (100 wide) stays 50 inside.
    const Case cases[] = {
        {"over the middle, low on the front: up onto the band", {150, 10}, true, 150},
        {"over the left end: clamped inside", {5, 60}, true, 50},
        {"high above the top: down onto the band", {280, 95}, true, 250},
    };
    // Each case enters afresh, so the desk is empty again and an item from the case before cannot
    // use up its capacity. Clamping is even at both ends: x 5 becomes 50, and x 280 becomes 250 on
    // a desk 300 wide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith({rec("S_desk", box(600, 100, 300, 100)), rec("D_ball", box(1000, 40, 40, 30))});
        auto* desk = h.as<common::S_baseSurface>("S_desk");
        auto* ball = h.as<common::DynamicNode>("D_ball");
        ASSERT_NE(desk, nullptr);
        dragBottomTo(*ball, at(*desk, c.drop));
        ASSERT_EQ(ball->getParent() == desk, c.taken);
        // The ball's world box is measured in the desk's units, so the check does not depend on
        // how the ball's own position or anchor is expressed.
        const common::DropBox d = common::DropBox::of(*desk, ball->getWorldBoundingBox());
        EXPECT_NEAR(d.bottom.x, c.x, 1e-6);
        EXPECT_GE(d.bottom.y, 80 - 1e-6);
        EXPECT_LE(d.bottom.y, 90 + 1e-6);
        comeBack();
        // The scene was built anew, so the desk has to be looked up again.
        desk = h.as<common::S_baseSurface>("S_desk");
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->itemCount(), 1);
    }
    // Full (two items) and characters: refused, they fall to the floor.
    enterWith({rec("S_desk", box(600, 100, 300, 100), {rec("D_ball", box(60, 80, 40, 30)), rec("D_ball", box(240, 80, 40, 30))}),
               rec("D_ball", box(1000, 40, 40, 30)), rec("R_kid", box(1200, 40, 60, 120, {{"name", "41"}}))});
    auto* desk = h.as<common::S_baseSurface>("S_desk");
    // The number counts objects of that type in the scene, from 1. The two balls already on the
    // desk come first, so the loose one is the third.
    dragBottomTo(*h.object("D_ball", 3), at(*desk, {150, 60}));
    dragBottomTo(*h.object("R_kid"), at(*desk, {150, 60}));
    EXPECT_EQ(desk->itemCount(), 2);
    EXPECT_NE(h.object("D_ball", 3)->getParent(), desk);
    EXPECT_NE(h.object("R_kid")->getParent(), desk);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(HostFamiliesTest, SeatsSeatStandingCharactersOnePlaceEachAndFreeThePlaceWhenLifted) {
    enterWith({rec("S_bench", box(600, 60, 200, 100)), rec("D_cart", box(1150, 20, 100, 80, {{"tblIndex", 60}})),
               rec("R_kid", box(800, 40, 60, 120, {{"name", "41"}})), rec("R_kid", box(910, 40, 60, 120, {{"name", "42"}})),
               rec("R_kid", box(1020, 40, 60, 120, {{"name", "43"}})), rec("D_ball", box(200, 40, 40, 30))});
    auto* bench = h.as<common::S_baseSeat>("S_bench");
    auto* cart = h.as<common::D_baseSeatItem>("D_cart");
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(cart, nullptr);
    common::RoleNode* kids[] = {h.as<common::RoleNode>("R_kid", 1), h.as<common::RoleNode>("R_kid", 2),
                                h.as<common::RoleNode>("R_kid", 3)};
    // The first sits in the cart (the seat item's own seat).
    dragBottomTo(*kids[2], at(*cart, {50, 20}));
    // The cart's seat is a node of its own, and a sitter becomes a child of that node, not of the
    // cart.
    EXPECT_EQ(kids[2]->getParent(), cart->seat());
    // Status 2 is seated; 1, checked further down, is standing.
    EXPECT_EQ(kids[2]->_status, 2);
    // Two characters let go over the bench's left half: the first takes it, the second
    // the nearest free place; then the bench is full for the ball.
    dragBottomTo(*kids[0], at(*bench, {50, 30}));
    dragBottomTo(*kids[1], at(*bench, {50, 30}));
    dragBottomTo(*h.object("D_ball"), at(*bench, {150, 30}));
    EXPECT_EQ(kids[0]->getParent(), bench);
    EXPECT_EQ(kids[1]->getParent(), bench);
    EXPECT_NE(h.object("D_ball")->getParent(), bench);
    EXPECT_EQ(kids[0]->_status, 2);
    // One flag per place, from the left. A bench 200 wide with two places has their middles at 50
    // and 150, so the second character, let go at 50 like the first, ends up at 150.
    EXPECT_EQ(bench->takenSeats(), (std::vector<bool>{true, true}));
    EXPECT_NEAR(kids[0]->getPositionX(), 50, 1e-6);
    EXPECT_NEAR(kids[1]->getPositionX(), 150, 1e-6);

    // Lifted off, a character stands up and its place is free again.
    h.down(h.centreOf(*kids[1]));
    // Checked while the finger is still down: standing up belongs to the lift, not to the later
    // drop.
    EXPECT_EQ(kids[1]->_status, 1);
    // The target is worked out from the character's centre at that moment, so the second move
    // starts from wherever the first has brought it.
    h.move(h.centreOf(*kids[1]) + engine::Vec2{200, -50});
    h.move(h.centreOf(*kids[1]) + engine::Vec2{200, -50});
    h.up(h.centreOf(*kids[1]));
    h.wait(0.6);
    EXPECT_EQ(bench->takenSeats(), (std::vector<bool>{true, false}));

    // Restored seated, where they sat.
    comeBack();
    bench = h.as<common::S_baseSeat>("S_bench");
    cart = h.as<common::D_baseSeatItem>("D_cart");
    // Looked up by name, because lifting and seating moves records between holders and the count
    // among characters may differ after the return.
    auto* first = test::roleNamed(h, "R_kid", "41");
    auto* third = test::roleNamed(h, "R_kid", "43");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->getParent(), bench);
    EXPECT_EQ(first->_status, 2);
    EXPECT_EQ(third->getParent(), cart->seat());
    EXPECT_EQ(third->_status, 2);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(HostFamiliesTest, AToiletSeatsOneAndFlushesAndItsButtonFlushesIt) {
    enterWith({rec("S_loo", box(600, 60, 100, 120), {rec("S_key", box(80, 100, 20, 20))}),
               rec("R_kid", box(900, 40, 60, 120, {{"name", "41"}})), rec("R_kid", box(1000, 40, 60, 120, {{"name", "42"}}))});
    auto* loo = h.as<common::S_baseToilet>("S_loo");
    ASSERT_NE(loo, nullptr);
    // Both are aimed at the same point; the second finds the single place taken.
    dragBottomTo(*h.object("R_kid", 1), at(*loo, {50, 40}));
    dragBottomTo(*h.object("R_kid", 2), at(*loo, {50, 40}));
    EXPECT_EQ(h.object("R_kid", 1)->getParent(), loo);
    EXPECT_NE(h.object("R_kid", 2)->getParent(), loo);
    // Sitting down sets off the flush, and the refused character adds no second one.
    EXPECT_EQ(plays(common::ToiletFlush::kSound), 1);
    // Lets the first flush run out. Otherwise isFlushing could be true below without the button
    // having done anything.
    h.wait(3);
    // The button is a child of the toilet in the table, and that is how a press on it reaches the
    // toilet.
    h.tap(h.centreOf(*h.object("S_key")));
    EXPECT_TRUE(loo->isFlushing());
    comeBack();
    EXPECT_EQ(test::roleNamed(h, "R_kid", "41")->getParent(), h.object("S_loo"));
    EXPECT_EQ(test::roleNamed(h, "R_kid", "41")->_status, 2);
}

TEST_F(HostFamiliesTest, AHookHangsOneItemThatCanHang) {
    struct Case {
        const char* what;
        nlohmann::json item;
        bool hung;
    };
    const Case cases[] = {
        {"a towel that can hang", box(1000, 40, 40, 60, {{"canHang", true}}), true},
        {"a ball", box(1000, 40, 40, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith({rec("S_nail", box(600, 300, 20, 20)), rec("D_ball", c.item)});
        auto* nail = h.object("S_nail");
        auto* item = h.object("D_ball");
        h.drag(h.centreOf(*item), h.centreOf(*nail));
        h.wait(0.6);
        // Compares the outcome with the expectation, so one line covers both the hung towel and
        // the refused ball.
        EXPECT_EQ(item->getParent() == nail, c.hung);
        comeBack();
        // The pointers from the first visit are gone, so the hook's child count shows whether the
        // item was saved with it.
        EXPECT_EQ(h.object("S_nail")->getChildrenCount() > 0, c.hung);
    }
    // A second towel finds the nail taken.
    enterWith({rec("S_nail", box(600, 300, 20, 20), {rec("D_ball", box(10, 10, 40, 60, {{"canHang", true}}))}),
               rec("D_ball", box(1000, 40, 40, 60, {{"canHang", true}}))});
    // The towel already on the hook counts first, so the loose one is number 2.
    h.drag(h.centreOf(*h.object("D_ball", 2)), h.centreOf(*h.object("S_nail")));
    h.wait(0.6);
    EXPECT_NE(h.object("D_ball", 2)->getParent(), h.object("S_nail"));
}

TEST_F(HostFamiliesTest, DoorsOpenAndCloseOnATapAreSavedAndAClosedDoorShieldsWhatIsBehindIt) {
    // Ball and door both stand at x 50 of the desk, so the shut door, 100 wide, covers 0 to 100
    // and the ball with it.
    enterWith({rec("S_desk", box(600, 100, 200, 100),
                   {rec("D_ball", box(50, 20, 40, 30)), rec("S_glassdoor", box(50, 0, 100, 100))}),
               rec("S_tent", box(1200, 40, 100, 100, {{"openPos", {-250, 150}}}))});
    auto* door = h.as<common::S_baseSwingDoor>("S_glassdoor");
    auto* tent = h.as<common::S_baseSwingDoor>("S_tent");
    auto* ball = h.object("D_ball");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->isOpen());
    // Closed: a touch on the ball behind it is the door's, which opens.
    const engine::Vec2 ballAt = h.centreOf(*ball);
    h.tap(ballAt);
    h.wait(0.5);
    EXPECT_TRUE(door->isOpen());
    // The touch went to the door alone: the ball was not lifted out of the desk.
    EXPECT_EQ(ball->getParent(), h.object("S_desk"));
    EXPECT_EQ(plays(common::S_baseSwingDoor::kCupboardOpen), 1);
    // Folded toward its hinge (its left edge), the ball is free to take.
    EXPECT_LT(door->getWorldBoundingBox().maxX(), ballAt.x);
    // The desk is asked, not the door: the surface takes the doors among its children into account
    // before it lets an item go.
    EXPECT_TRUE(h.as<common::S_baseSurface>("S_desk")->canTakeOut(*h.as<common::DynamicNode>("D_ball")));
    // The tent moves by its openPos.
    const engine::Vec2 closed = tent->getPosition();
    h.tap(h.centreOf(*tent));
    h.wait(0.5);
    EXPECT_TRUE(tent->isOpen());
    EXPECT_NEAR(tent->getPositionX(), closed.x - 250, 1e-6);
    // The tent was registered with sounds of its own, the opening one first, while the glass door
    // uses the default pair.
    EXPECT_EQ(plays("sfx26118005"), 1);
    comeBack();
    door = h.as<common::S_baseSwingDoor>("S_glassdoor");
    tent = h.as<common::S_baseSwingDoor>("S_tent");
    EXPECT_TRUE(door->isOpen());
    EXPECT_TRUE(tent->isOpen());
    // Still 250 from the shut place. Restoring an open door must not add openPos a second time,
    // which would put it 500 away.
    EXPECT_NEAR(tent->getPositionX(), closed.x - 250, 1e-6);
    // Closed again: the door shields the ball, and it is saved closed at its place.
    h.tap(h.centreOf(*door));
    h.wait(0.5);
    EXPECT_FALSE(door->isOpen());
    EXPECT_FALSE(h.as<common::S_baseSurface>("S_desk")->canTakeOut(*h.as<common::DynamicNode>("D_ball")));
    EXPECT_EQ(plays(common::S_baseSwingDoor::kCupboardClose), 1);
    // The record holds the shut place in the desk's units, as the table gave it, even after
    // folding, a return and unfolding.
    EXPECT_EQ(door->_myInfo->params["position"], (nlohmann::json{50, 0}));
}

TEST_F(HostFamiliesTest, LampsSwitchAndKeysPlayTheirKindsSoundAndInvisibleWallsAreNotThere) {
    enterWith({rec("S_lamp", box(400, 300, 60, 60)), rec("S_key", box(600, 100, 40, 80, {{"typeId", 1}})),
               rec("S_key", box(700, 100, 40, 80, {{"typeId", 2}})), rec("S_colum", box(900, 100, 40, 300)),
               rec("D_ball", box(1200, 40, 40, 30))});
    auto* lamp = h.as<common::S_baseSwitchLamp>("S_lamp");
    ASSERT_NE(lamp, nullptr);
    // Nothing in the record says so: a lamp starts out lit.
    EXPECT_TRUE(lamp->isLit());
    h.tap(h.centreOf(*lamp));
    EXPECT_FALSE(lamp->isLit());
    h.tap(h.centreOf(*lamp));
    EXPECT_TRUE(lamp->isLit());
    EXPECT_EQ(plays(common::S_baseSwitchLamp::kOffSound), 1);
    EXPECT_EQ(plays(common::S_baseSwitchLamp::kOnSound), 1);

    // The typeId picks the sound: 1 plays the first id given to the button trait, 2 the second. No
    // waiting between the taps, so presses overlap.
    for (int i = 0; i < 3; ++i) h.tap(h.centreOf(*h.object("S_key", 1)));
    h.tap(h.centreOf(*h.object("S_key", 2)));
    h.wait(0.5);
    EXPECT_EQ(plays("sfx26106048"), 3);
    EXPECT_EQ(plays("sfx26110036"), 1);
    // Quick presses leave the key at its own size.
    EXPECT_NEAR(h.object("S_key", 1)->getScaleY(), 1, 1e-9);

    auto* wall = h.object("S_colum");
    EXPECT_FALSE(wall->isVisible());
    h.drag(h.centreOf(*h.object("D_ball")), wall->convertToWorldSpace({20, 20}));
    // An empty list means that the wall is not offered the ball at all, which is more than a
    // refusal.
    EXPECT_TRUE(common::ZimoTool::instance().dropCandidates(*h.as<common::DynamicNode>("D_ball")).empty());
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(HostFamiliesTest, AMachineGivesOneThingIntoItsEmptyTrayAndTakesItBack) {
    enterWith({rec("S_machine", box(600, 100, 200, 300)), rec("S_broken_machine", box(1000, 100, 200, 300))});
    auto* machine = h.as<common::S_baseDispenser>("S_machine");
    ASSERT_NE(machine, nullptr);
    // A child's taps in a row: one ball comes out, into the tray (y 30 to 60 of 300).
    for (int i = 0; i < 12; ++i) h.tap(machine->convertToWorldSpace({40, 250}));
    h.wait(0.5);
    // Presses and gifts are counted apart: a press with the tray full still sounds and counts, but
    // brings nothing out.
    EXPECT_EQ(machine->itemCount(), 1);
    EXPECT_EQ(machine->pressCount(), 12);
    EXPECT_EQ(plays(common::S_baseDispenser::kPressSound), 12);
    auto* ball = h.as<common::DynamicNode>("D_ball");
    ASSERT_NE(ball, nullptr);
    // The tag comes from the 3 in the machine's traits.
    EXPECT_EQ(ball->_tag, 3);
    const common::DropBox d = common::DropBox::of(*machine, ball->getWorldBoundingBox());
    // The ball lies in the middle of the 200 wide machine, with its bottom on the tray's lower
    // edge: 0.1 of 300 is 30.
    EXPECT_NEAR(d.bottom.x, 100, 1e-6);
    EXPECT_NEAR(d.bottom.y, 30, 1e-6);
    EXPECT_NEAR(machine->getScaleY(), 1, 1e-9);
    // Saved where it lies: it is there on the next visit, and no second one comes.
    comeBack();
    machine = h.as<common::S_baseDispenser>("S_machine");
    EXPECT_EQ(machine->itemCount(), 1);
    h.tap(machine->convertToWorldSpace({40, 250}));
    EXPECT_EQ(machine->itemCount(), 1);
    // Taken out to the floor, the next tap gives another; let go over the tray, one is
    // taken back while the tray is full (capacity 1) and the other goes to the floor.
    ball = h.as<common::DynamicNode>("D_ball");
    // x 400 is well past the machine's right edge at 200, so the ball goes to the floor and not
    // back into the tray.
    h.drag(h.centreOf(*ball), machine->convertToWorldSpace({400, -40}));
    h.wait(0.6);
    EXPECT_EQ(machine->itemCount(), 0);
    h.tap(machine->convertToWorldSpace({40, 250}));
    h.wait(0.5);
    EXPECT_EQ(machine->itemCount(), 1);
    // The pointer still means the ball taken out earlier, not the new one in the tray.
    dragBottomTo(*ball, machine->convertToWorldSpace({100, 40}));
    EXPECT_NE(ball->getParent(), machine);
    // A machine whose thing has no type only presses, and says so.
    auto* broken = h.as<common::S_baseDispenser>("S_broken_machine");
    h.tap(broken->convertToWorldSpace({40, 250}));
    // The press is counted although no thing could be made.
    EXPECT_EQ(broken->itemCount(), 0);
    EXPECT_EQ(broken->pressCount(), 1);
}

TEST_F(HostFamiliesTest, TheBinSwallowsWhatIsLetGoOverItAndTheTissueBoxGivesTheNextTissue) {
    enterWith({rec("S_bin", box(600, 40, 80, 100)), rec("D_ball", box(1000, 40, 40, 30)),
               rec("D_ball", box(1100, 40, 40, 30)), rec("R_kid", box(1200, 40, 60, 120, {{"name", "41"}})),
               rec("S_tissues", box(400, 400, 60, 40), {rec("D_paper", box(30, -32, 50, 30))})});
    auto* bin = h.as<common::S_plainDustbin>("S_bin");
    ASSERT_NE(bin, nullptr);
    // Over it: gone; beside it, its box reaching over the bin's edge: left alone; a
    // character: refused.
    auto* over = h.object("D_ball", 1);
    auto* beside = h.object("D_ball", 2);
    auto* kid = h.object("R_kid");
    // The bottom middle decides. x 40 is the middle of a bin 80 wide, while -30 lies to the left
    // of it.
    dragBottomTo(*over, at(*bin, {40, 50}));
    dragBottomTo(*beside, at(*bin, {-30, 20}));
    dragBottomTo(*kid, at(*bin, {40, 50}));
    h.wait(0.6);
    // One sound for three drops: the ball beside the bin and the refused character make none.
    EXPECT_EQ(plays(common::S_plainDustbin::kDropSound), 1);
    // With one ball gone there is no second, and the remaining one moves up to first. The pointer
    // to the swallowed ball is not used from here on.
    EXPECT_EQ(h.object("D_ball", 2), nullptr);
    EXPECT_EQ(h.object("D_ball"), beside);
    EXPECT_EQ(h.object("R_kid"), kid);

    // The hanging tissue pulled out: the next one hangs where it hung.
    auto* box = h.as<common::S_plainCarton>("S_tissues");
    ASSERT_NE(box, nullptr);
    auto* tissue = h.as<common::DynamicNode>("D_paper");
    h.drag(h.centreOf(*tissue), engine::Vec2{300, 100});
    h.wait(0.8);
    // Counts the tissues handed out after the hanging one, so one pull makes it 1.
    ASSERT_EQ(box->_paperNum, 1);
    // The pulled tissue is still in the scene and counts first, so the replacement is number 2.
    auto* next = h.as<common::DynamicNode>("D_paper", 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getParent(), box);
    EXPECT_NEAR(next->getPositionX(), 30, 1e-6);
    EXPECT_NEAR(next->getPositionY(), -32, 1e-6);
    comeBack();
    // Counts over the whole scene show that both tissues were saved, the pulled one and the
    // hanging one, with no extra one made on loading, and that the swallowed ball stays gone.
    int papers = 0, balls = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        papers += o->_typeName == "D_paper";
        balls += o->_typeName == "D_ball";
    }
    EXPECT_EQ(papers, 2);
    EXPECT_EQ(balls, 1);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
