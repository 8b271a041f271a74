#include "HomeFixture.h"
#include "common/bases/S_baseButton.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/bases/S_baseToilet.h"
#include "common/objects/RoleNode.h"
#include "support/RoleBarLook.h"
#include "support/TouchPoint.h"

// The home's host furniture played by touch: the towel back on its bathroom shelf, the
// owner on the office chair and on the toilet, found there after leaving and coming back.
namespace {

using hometest::HomeTest;

class HomeHostFurnitureTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        common::Tool::setDate(2026, 12, 31);
        h.enter("home");
        h.wait(0.5);
    }
    void show(const engine::Node& n) {
        test::scrollToShow(h.root(), n);
        h.frames(1);
    }
    engine::Vec2 reach(const engine::Node& n) const { return test::touchPoint(h.root(), n); }
    // Carries the thing from where a finger meets it and lets it go with its grab point at
    // the screen point.
    void carry(const engine::Node& thing, engine::Vec2 to) {
        h.drag(reach(thing), to);
        h.wait(0.8);
    }
    void comeBack() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        h.enter("home");
        h.wait(0.5);
    }
    common::RoleNode* owner() const { return test::roleNamed(h, "R_role", "9"); }
};

TEST_F(HomeHostFurnitureTest, TheTowelTheOfficeChairAndTheToiletKeepWhatIsPutOnThem) {
    // The towel off the bathroom shelf and back onto its board.
    auto* shelf = h.as<common::S_baseSurface>("S_column1");
    ASSERT_NE(shelf, nullptr);
    show(*shelf);
    common::DynamicNode* towel = nullptr;
    for (int n = 1; auto* t = h.as<common::DynamicNode>("D_towel", n); ++n)
        if (t->getParent() == shelf) towel = t;
    ASSERT_NE(towel, nullptr);
    const engine::Vec2 at = reach(*towel);
    const engine::Rect held = towel->getWorldBoundingBox();
    h.down(at);
    for (int i = 1; i <= 5; ++i) h.move(at + engine::Vec2{-40.0 * i, 20.0 * i});
    EXPECT_EQ(shelf->itemCount(), 2);
    // Let go with the middle of the towel's bottom edge a little above the shelf's middle.
    const engine::Vec2 back = h.centreOf(*shelf) + engine::Vec2{0, 10} + (at - engine::Vec2{held.midX(), held.minY()});
    for (int i = 1; i <= 5; ++i) h.move(at + engine::Vec2{-200, 100} + (back - at - engine::Vec2{-200, 100}) * (i / 5.0));
    h.up(back);
    h.wait(0.8);
    EXPECT_EQ(towel->getParent(), shelf);
    EXPECT_EQ(shelf->itemCount(), 3);

    // The owner onto the office chair: it sits.
    common::RoleNode* me = owner();
    ASSERT_NE(me, nullptr);
    auto* chair = h.as<common::S_baseSeat>("S_office_chair");
    ASSERT_NE(chair, nullptr);
    common::ZimoTool::instance().placeNodeSide(*chair, *me);
    h.wait(0.8);
    show(*chair);
    carry(*me, h.centreOf(*chair) + engine::Vec2{0, 40});
    EXPECT_EQ(me->getParent(), chair);
    EXPECT_EQ(me->_status, 2);

    // The floor lamp switches off on a tap.
    auto* lamp = h.as<common::S_baseSwitchLamp>("S_floorLamp");
    show(*lamp);
    h.tap(reach(*lamp));
    EXPECT_FALSE(lamp->isLit());
    EXPECT_EQ(plays(common::S_baseSwitchLamp::kOffSound), 1);

    comeBack();
    EXPECT_EQ(h.as<common::S_baseSurface>("S_column1")->itemCount(), 3);
    me = owner();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->getParent(), h.object("S_office_chair"));
    EXPECT_EQ(me->_status, 2);

    // From the chair onto the toilet: the chair is free, the toilet flushes, and its
    // button flushes it again once it has finished.
    auto* toilet = h.as<common::S_baseToilet>("S_stool");
    show(*toilet);
    h.down(reach(*me));
    EXPECT_EQ(me->_status, 1);
    h.up(reach(*me));
    h.wait(0.8);
    show(*toilet);
    if (me->getParent() == h.object("S_office_chair")) {
        // Let go where it was, it sat down again; now carried across.
        common::ZimoTool::instance().placeNodeSide(*toilet, *me);
        h.wait(0.8);
        show(*toilet);
    }
    carry(*me, h.centreOf(*toilet) + engine::Vec2{0, 40});
    EXPECT_EQ(me->getParent(), toilet);
    EXPECT_EQ(me->_status, 2);
    EXPECT_TRUE(h.as<common::S_baseSeat>("S_office_chair")->takenSeats() == std::vector<bool>{false});
    h.wait(4);
    auto* button = h.as<common::S_baseButton>("S_stool_btn");
    h.tap(reach(*button));
    EXPECT_EQ(button->pressCount(), 1);
    EXPECT_TRUE(toilet->isFlushing());
    comeBack();
    me = owner();
    EXPECT_EQ(me->getParent(), h.object("S_stool"));
    EXPECT_EQ(me->_status, 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
