#include "HubFixture.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/RoleNode.h"
#include "common/records/SavedLayouts.h"
#include "support/RoleBarLook.h"
#include "support/TouchPoint.h"

// The hub floors' host furniture played by touch: a cake back into the ice-cream case
// behind its glass door, a character on a bench, found there after leaving and coming
// back.
namespace {

using hubtest::HubTest;

class HubHostFurnitureTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(3);
        h.wait(0.3);
        hideBar();
    }
    void hideBar() {
        test::hideRoleBar(h.root());
        h.frames(1);
    }
    void show(const engine::Node& n) {
        test::scrollToShow(h.root(), n);
        h.frames(1);
    }
    engine::Vec2 reach(const engine::Node& n) const { return test::touchPoint(h.root(), n); }
    // Takes the thing up where a finger meets it, carries it away and lets it go at the
    // screen point.
    void takeAndLetGo(const engine::Node& thing, engine::Vec2 to) {
        const engine::Vec2 at = reach(thing);
        const engine::Vec2 away = at + engine::Vec2{-150, 120};
        h.down(at);
        for (int i = 1; i <= 5; ++i) h.move(at + (away - at) * (i / 5.0));
        for (int i = 1; i <= 5; ++i) h.move(away + (to - away) * (i / 5.0));
        h.up(to);
        h.wait(0.8);
    }
    void comeBack() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        enterHub(3);
        h.wait(0.3);
        hideBar();
    }
};

TEST_F(HubHostFurnitureTest, ACakeGoesBackIntoTheIceCreamCaseAndACharacterSitsOnABench) {
    auto* shop = h.as<common::S_baseSurface>("S_icecream_shop");
    ASSERT_NE(shop, nullptr);
    show(*shop);
    auto* door = h.as<common::S_baseSwingDoor>("S_icecream_glass_door2");
    ASSERT_NE(door, nullptr);
    // The case's glass door opens on a tap.
    h.tap(reach(*door));
    h.wait(0.5);
    EXPECT_TRUE(door->isOpen());
    auto* cake = h.as<common::DynamicNode>("D_food2");
    ASSERT_EQ(cake->getParent(), shop);
    const int held = shop->itemCount();
    takeAndLetGo(*cake, shop->convertToWorldSpace({350, 110}));
    EXPECT_EQ(cake->getParent(), shop);
    EXPECT_EQ(shop->itemCount(), held);

    // A character onto the first bench of the floor: it sits.
    auto* bench = h.as<common::S_baseSeat>("S_chair", 2);
    ASSERT_NE(bench, nullptr);
    auto rec = common::Record::make("R_role", {{"name", "41"}, {"position", {0, 0}}});
    auto kid = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(kid, nullptr);
    common::ZimoTool::instance().placeNodeSide(*bench, *kid);
    h.wait(0.8);
    show(*bench);
    h.drag(reach(*kid), h.centreOf(*bench) + engine::Vec2{0, 40});
    h.wait(0.8);
    EXPECT_EQ(kid->getParent(), bench);
    EXPECT_EQ(kid->_status, 2);

    comeBack();
    shop = h.as<common::S_baseSurface>("S_icecream_shop");
    EXPECT_EQ(shop->itemCount(), held);
    EXPECT_TRUE(h.as<common::S_baseSwingDoor>("S_icecream_glass_door2")->isOpen());
    auto* sitter = test::roleNamed(h, "R_role", "41");
    ASSERT_NE(sitter, nullptr);
    EXPECT_EQ(sitter->getParent(), h.object("S_chair", 2));
    EXPECT_EQ(sitter->_status, 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
