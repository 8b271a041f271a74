#include "NurseryFixture.h"
#include "common/bases/D_baseSeatItem.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/objects/RoleNode.h"
#include "support/TouchPoint.h"

// The nursery's host furniture played by touch: a thing of each family taken off and put
// back, found there after leaving and coming back.
namespace {

using nurserytest::NurseryTest;

class NurseryHostFurnitureTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    void show(const engine::Node& n) {
        test::scrollToShow(h.root(), n);
        h.frames(1);
    }
    // Drags a thing from its middle (moved by grab) by the screen offset and lets it
    // settle.
    void dragBy(const engine::Node& thing, engine::Vec2 by) {
        const engine::Vec2 from = reach(thing);
        h.drag(from, from + by);
        h.wait(0.8);
    }
    void dragOnto(const engine::Node& thing, const engine::Node& onto, engine::Vec2 offset = {0, 0}) {
        h.drag(reach(thing), h.centreOf(onto) + offset);
        h.wait(0.8);
    }
    engine::Vec2 reach(const engine::Node& node) const { return test::touchPoint(h.root(), node); }
    static common::RoleNode* baby(const test::Harness& h, const std::string& name) {
        for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
            if (r->_name == name) return r;
        return nullptr;
    }
};

TEST_F(NurseryHostFurnitureTest, ATowelABabyADiaperAndTheTentArePutBackByTouchAndFoundAgain) {
    // The towel off its nail and back.
    auto* nail = h.object("S_nail");
    ASSERT_NE(nail, nullptr);
    show(*nail);
    auto* towel = h.as<common::DynamicNode>("D_bathtowel");
    ASSERT_EQ(towel->getParent(), nail);
    dragBy(*towel, {0, -250});
    ASSERT_NE(towel->getParent(), nail);
    dragOnto(*towel, *nail);
    EXPECT_EQ(towel->getParent(), nail);

    // The baby in the cart: lifted out it stands, let go over the cart again it sits.
    auto* cart = h.as<common::D_baseSeatItem>("D_babycar");
    ASSERT_NE(cart, nullptr);
    show(*cart);
    common::RoleNode* b = baby(h, "23");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->getParent(), cart->seat());
    EXPECT_EQ(b->_status, 2);
    const engine::Vec2 from = reach(*b);
    h.down(from);
    EXPECT_EQ(b->_status, 1);
    for (int i = 1; i <= 5; ++i) h.move(from + engine::Vec2{0, 40.0 * i});
    EXPECT_TRUE(cart->seat()->takenSeats() == std::vector<bool>{false});
    h.up(from + engine::Vec2{0, 200});
    h.wait(0.8);
    EXPECT_NE(b->getParent(), cart->seat());
    // Let go above the role bar along the bottom of the screen (which would take it).
    dragOnto(*b, *cart, {0, 80});
    EXPECT_EQ(b->getParent(), cart->seat());
    EXPECT_EQ(b->_status, 2);

    // A diaper off the long desk and back onto its top.
    auto* desk = h.as<common::S_baseSurface>("S_desk");
    ASSERT_NE(desk, nullptr);
    show(*desk);
    auto* diaper = h.as<common::DynamicNode>("D_diaper");
    ASSERT_EQ(diaper->getParent(), desk);
    // Carried away over the room and let go high over the desk (the bed and the bin in
    // front of it are not met).
    {
        const engine::Vec2 at = reach(*diaper);
        const engine::Rect held = diaper->getWorldBoundingBox();
        const engine::Vec2 back = h.centreOf(*desk) + engine::Vec2{0, 30} + (at - engine::Vec2{held.midX(), held.minY()});
        h.down(at);
        for (int i = 1; i <= 5; ++i) h.move(at + engine::Vec2{60.0 * i, 30.0 * i});
        EXPECT_EQ(desk->itemCount(), 2);
        for (int i = 1; i <= 5; ++i) h.move(at + engine::Vec2{300, 150} + (back - at - engine::Vec2{300, 150}) * (i / 5.0));
        h.up(back);
        h.wait(0.8);
    }
    EXPECT_EQ(diaper->getParent(), desk);
    EXPECT_EQ(desk->itemCount(), 3);

    // The tent opens on a tap; the bathroom lamp switches off.
    auto* tent = h.as<common::S_baseSwingDoor>("S_tent");
    show(*tent);
    h.tap(reach(*tent));
    h.wait(0.5);
    EXPECT_TRUE(tent->isOpen());
    EXPECT_EQ(plays("sfx26118005"), 1);
    auto* lamp = h.as<common::S_baseSwitchLamp>("S_lamp");
    show(*lamp);
    h.tap(reach(*lamp));
    EXPECT_FALSE(lamp->isLit());

    comeBack();
    EXPECT_EQ(h.object("D_bathtowel")->getParent(), h.object("S_nail"));
    cart = h.as<common::D_baseSeatItem>("D_babycar");
    b = baby(h, "23");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getParent(), cart->seat());
    EXPECT_EQ(b->_status, 2);
    EXPECT_EQ(h.as<common::S_baseSurface>("S_desk")->itemCount(), 3);
    EXPECT_TRUE(h.as<common::S_baseSwingDoor>("S_tent")->isOpen());
    EXPECT_TRUE(h.errors.empty());
}

// A bin takes things, never a character: a baby chair carried onto the bin with a baby in
// it stays out (and the baby in it), there and after coming back; the empty chair goes in.
TEST_F(NurseryHostFurnitureTest, ABabyChairWithABabyInItIsNotThrownAwayAndAnEmptyOneIs) {
    test::hideRoleBar(h.root());
    auto chairWithIndex = [&](int index) -> common::D_baseSeatItem* {
        for (int n = 1; auto* c = h.as<common::D_baseSeatItem>("D_movechair", n); ++n)
            if (c->_tblIndex == index) return c;
        return nullptr;
    };
    constexpr int kChair = 47;  // the blue chair beside the bathroom bin
    auto* chair = chairWithIndex(kChair);
    auto* bin = h.object("S_dustbin", 1);
    for (int n = 1; bin && bin->_tag != 1; ++n) bin = h.object("S_dustbin", n);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(bin, nullptr);
    show(*chair);
    common::RoleNode* b = baby(h, "21");  // in the bath
    ASSERT_NE(b, nullptr);
    dragOnto(*b, *chair, {0, 20});
    ASSERT_EQ(b->getParent(), chair->seat());

    // Carried by the chair's own frame, clear of the baby.
    const engine::Rect seatBox = b->getWorldBoundingBox();
    const engine::Rect chairBox = chair->getWorldBoundingBox();
    engine::Vec2 grip = reach(*chair);
    if (seatBox.containsPoint(grip)) grip = {chairBox.midX(), chairBox.minY() + 4};
    h.drag(grip, h.centreOf(*bin) + (grip - engine::Vec2{chairBox.midX(), chairBox.minY()}) + engine::Vec2{0, 10});
    h.wait(1.5);
    ASSERT_TRUE(chair->isRunning()) << "the chair went into the bin";
    EXPECT_NE(chair->getParent(), bin);
    EXPECT_EQ(b->getParent(), chair->seat());

    comeBack();
    chair = chairWithIndex(kChair);
    ASSERT_NE(chair, nullptr);
    b = baby(h, "21");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getParent(), chair->seat());

    // The baby lifted out, the empty chair goes into the bin.
    show(*chair);
    dragBy(*b, {-250, 0});
    ASSERT_NE(b->getParent(), chair->seat());
    bin = h.object("S_dustbin", 1);
    for (int n = 1; bin && bin->_tag != 1; ++n) bin = h.object("S_dustbin", n);
    const engine::Rect emptyBox = chair->getWorldBoundingBox();
    grip = reach(*chair);
    h.drag(grip, h.centreOf(*bin) + (grip - engine::Vec2{emptyBox.midX(), emptyBox.minY()}) + engine::Vec2{0, 10});
    h.wait(1.5);
    EXPECT_EQ(chairWithIndex(kChair), nullptr) << "the empty chair stayed out of the bin";
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(NurseryHostFurnitureTest, ThePianoKeysPlayByKindThePuzzleButtonsPressAndTheWallsAreNotDrawn) {
    auto* piano = h.object("S_piano");
    show(*piano);
    // Keys 1 to 4 are black, 5 to 11 white.
    h.tap(reach(*h.object("S_key", 1)));
    h.tap(reach(*h.object("S_key", 10)));
    h.wait(0.3);
    EXPECT_EQ(plays("sfx26110036"), 1);
    EXPECT_EQ(plays("sfx26106048"), 1);
    auto* button = h.object("S_button");
    show(*button);
    h.tap(reach(*button));
    EXPECT_EQ(plays("sfx26110036"), 2);
    EXPECT_FALSE(h.object("S_colum")->isVisible());
    EXPECT_FALSE(h.object("S_colum", 2)->isVisible());
}

}  // namespace
