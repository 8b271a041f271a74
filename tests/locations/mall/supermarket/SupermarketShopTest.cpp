#include "../ShopFixture.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/bases/S_plainDustbin.h"
#include "locations/korvel_mall/app/supermarket/SupermarketTypes.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance_part.h"
#include "locations/korvel_mall/app/supermarket/node/S_register.h"

// Shopping in the supermarket by touch: goods taken off the shelves and put back, the
// cold cabinets' doors, the scales, the till and the bin, and what is found again after
// leaving and coming back.
namespace {

using korvel_mall::supermarket::S_balance;
using korvel_mall::supermarket::S_register;

class SupermarketShopTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        enter();
    }
    void enter() {
        h.enter("supermarket");
        h.wait(0.3);
        hideBar();
    }
    void comeBack() {
        leaveForGood();
        enter();
    }
    // Takes the thing where a finger meets it and lets it go with the middle of its bottom
    // edge at the piece's own point.
    void carryOnto(const engine::Node& thing, const engine::Node& piece, engine::Vec2 local) {
        const engine::Vec2 grab = reach(thing);
        const engine::Rect b = thing.getWorldBoundingBox();
        carry(thing, piece.convertToWorldSpace(local) + (grab - engine::Vec2{b.midX(), b.minY()}), 0.8);
    }
    static common::DynamicNode* firstHeld(const engine::Node& piece, const std::string& type = "") {
        for (const auto& c : piece.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem() && (type.empty() || d->_typeName == type))
                return d;
        return nullptr;
    }
    int live(const std::string& type) const {
        int n = 0;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == type && o->getParent() && o->isRunning()) ++n;
        return n;
    }
};

TEST_F(SupermarketShopTest, GoodsComeOffTheShelvesAndGoBackOnTheShelfBelowWhereTheyAreLetGo) {
    auto* snacks = h.as<common::S_baseSurface>("S_snackcupboard");
    auto* gifts = h.as<common::S_baseSurface>("S_giftark");
    ASSERT_NE(snacks, nullptr);
    ASSERT_NE(gifts, nullptr);
    show(*snacks);
    const int onSnacks = snacks->itemCount(), onGifts = gifts->itemCount();
    ASSERT_GT(onSnacks, 0);
    // A snack off its cabinet onto the next cabinet, let go between its middle and top
    // shelves: it stands on the middle shelf (110 up).
    common::DynamicNode* snack = firstHeld(*snacks);
    carryOnto(*snack, *gifts, {140, 150});
    ASSERT_EQ(snack->getParent(), gifts);
    EXPECT_NEAR(bottomIn(*gifts, *snack).y, 110, common::S_baseSurface::kShelfSpan + 1e-6);
    EXPECT_EQ(snacks->itemCount(), onSnacks - 1);

    comeBack();
    EXPECT_EQ(h.as<common::S_baseSurface>("S_snackcupboard")->itemCount(), onSnacks - 1);
    EXPECT_EQ(h.as<common::S_baseSurface>("S_giftark")->itemCount(), onGifts + 1);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SupermarketShopTest, TheColdCabinetsDoorsOpenOnATapAndShutKeepTheirGoods) {
    for (const char* cabinet : {"S_frig", "S_freezer"}) {
        SCOPED_TRACE(cabinet);
        auto* cold = h.as<common::S_baseSurface>(cabinet);
        ASSERT_NE(cold, nullptr);
        show(*cold);
        common::S_baseSwingDoor* door = nullptr;
        for (const auto& c : cold->getChildren())
            if (auto* d = dynamic_cast<common::S_baseSwingDoor*>(c.get())) door = d;
        ASSERT_NE(door, nullptr);
        common::DynamicNode* good = firstHeld(*cold);
        ASSERT_NE(good, nullptr);
        // Shut, the door takes the finger that reaches for the goods: it opens, the goods
        // stay.
        const engine::Vec2 over = h.centreOf(*good);
        h.drag(over, over + engine::Vec2{-300, -100});
        h.wait(0.5);
        EXPECT_EQ(good->getParent(), cold);
        EXPECT_TRUE(door->isOpen());
        EXPECT_EQ(plays(korvel_mall::supermarket::kColdDoorOpen), cabinet == std::string("S_frig") ? 1 : 2);
        // Open, the goods come out and go back in.
        carryOnto(*good, *cold, {-150, -20});
        EXPECT_NE(good->getParent(), cold);
        carryOnto(*good, *cold, {120, 120});
        EXPECT_EQ(good->getParent(), cold);
    }
    // The freezer is shut again; both doors keep their state over the visit.
    auto* freezerDoor = h.as<common::S_baseSwingDoor>("S_freezerdoor");
    h.tap(reach(*freezerDoor));
    h.wait(0.5);
    EXPECT_FALSE(freezerDoor->isOpen());
    comeBack();
    EXPECT_TRUE(h.as<common::S_baseSwingDoor>("S_frigdoor")->isOpen());
    EXPECT_FALSE(h.as<common::S_baseSwingDoor>("S_freezerdoor")->isOpen());
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SupermarketShopTest, TheScalesShowWhatLiesOnTheirPanAndTheTillRingsGoodsUpOntoTheCheckout) {
    auto* fruits = h.as<common::S_baseSurface>("S_fruitcabinet");
    auto* scales = h.as<S_balance>("S_balance");
    auto* display = h.as<korvel_mall::supermarket::S_balance_part>("S_balance_part");
    ASSERT_NE(scales, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->shownText(), "0.00");
    show(*scales);
    // Two fruits onto the pan (a 36 x 36 fruit weighs 0.52 kg), then one lifted off.
    common::DynamicNode* apple = firstHeld(*fruits);
    carryOnto(*apple, *scales, {30, 60});
    ASSERT_EQ(apple->getParent(), scales);
    EXPECT_EQ(display->shownText(), "0.52");
    common::DynamicNode* pear = firstHeld(*fruits);
    carryOnto(*pear, *scales, {70, 60});
    ASSERT_EQ(pear->getParent(), scales);
    EXPECT_EQ(display->shownText(), "1.04");
    const engine::Vec2 lift = reach(*pear);
    h.down(lift);
    EXPECT_EQ(display->shownText(), "0.52");
    for (int i = 1; i <= 5; ++i) h.move(lift + engine::Vec2{-40.0 * i, -30.0 * i});
    h.up(lift + engine::Vec2{-200, -150});
    h.wait(0.8);
    EXPECT_NE(pear->getParent(), scales);
    EXPECT_EQ(display->shownText(), "0.52");

    // A box of goods from the cabinet beside the checkout carried over the till: it rings,
    // shows the price (1 + 4 x 0.8 kg for a 40 x 50 box) and the box lies on the checkout,
    // which beeps.
    auto* till = h.as<S_register>("S_register");
    auto* checkout = h.as<common::S_baseSurface>("S_cashier");
    ASSERT_NE(till, nullptr);
    show(*till);
    common::DynamicNode* box = firstHeld(*h.as<common::S_baseSurface>("S_commodityark"));
    ASSERT_NE(box, nullptr);
    const int rings = plays(S_register::kRingSound);
    carryOnto(*box, *till, {45, 40});
    EXPECT_EQ(box->getParent(), checkout);
    EXPECT_EQ(till->shownText(), "4.20");
    EXPECT_EQ(plays(S_register::kRingSound), rings + 2);
    // A tap rings it.
    h.tap(reach(*till));
    EXPECT_EQ(till->rings(), 2);

    // What lies on the pan is weighed again on the next visit.
    comeBack();
    EXPECT_EQ(h.as<korvel_mall::supermarket::S_balance_part>("S_balance_part")->shownText(), "0.52");
    EXPECT_EQ(h.as<S_balance>("S_balance")->itemCount(), 1);
    EXPECT_EQ(common::S_baseSurface::itemsOn(*h.as<common::S_baseSurface>("S_cashier")), 2);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SupermarketShopTest, GoodsLetGoOverTheBinAreGoneForGood) {
    auto* bin = h.as<common::S_plainDustbin>("S_dustbin");
    auto* freezer = h.as<common::S_baseSurface>("S_freezer");
    ASSERT_NE(bin, nullptr);
    show(*bin);
    h.tap(reach(*h.object("S_freezerdoor")));
    h.wait(0.5);
    const int foods = live("D_food");
    common::DynamicNode* food = firstHeld(*freezer);
    carryOnto(*food, *bin, {35, 60});
    h.wait(0.5);
    EXPECT_EQ(live("D_food"), foods - 1);
    EXPECT_EQ(plays(common::S_plainDustbin::kDropSound), 1);
    comeBack();
    EXPECT_EQ(live("D_food"), foods - 1);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
