#include "HubFixture.h"
#include "common/bases/S_baseDispenser.h"
#include "common/bases/S_baseSeat.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/bases/S_plainCarton.h"
#include "common/bases/S_plainDustbin.h"
#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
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
        enterFloor(3);
    }
    void enterFloor(int floor) {
        _floor = floor;
        enterHub(floor);
        h.wait(0.3);
        hideBar();
    }
    int _floor = 3;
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
        enterFloor(_floor);
    }
    int live(const std::string& type) const {
        int n = 0;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == type && o->getParent() && o->isRunning()) ++n;
        return n;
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

TEST_F(HubHostFurnitureTest, TheMachinesGiveOneThingATheBinsSwallowAndTheScreensSwitch) {
    // The second floor: the capsule-toy machine and the cash machine give one thing into
    // their tray however often they are tapped; the screens switch off and on.
    enterFloor(2);
    struct Machine {
        const char* type;
        const char* gives;
    };
    for (const Machine m : {Machine{"S_egg_machine", "D_colorball"}, Machine{"S_atm", "D_coin"}}) {
        SCOPED_TRACE(m.type);
        auto* machine = h.as<common::S_baseDispenser>(m.type);
        ASSERT_NE(machine, nullptr);
        show(*machine);
        const int before = live(m.gives);
        const engine::Vec2 body = machine->convertToWorldSpace({machine->getContentSize().width * 0.2,
                                                                machine->getContentSize().height * 0.9});
        for (int i = 0; i < 6; ++i) h.tap(body);
        h.wait(0.5);
        EXPECT_EQ(machine->itemCount(), 1);
        EXPECT_EQ(live(m.gives), before + 1);
    }
    auto* screen = h.as<common::S_baseSwitchLamp>("S_adScreen");
    ASSERT_NE(screen, nullptr);
    show(*screen);
    h.tap(reach(*screen));
    EXPECT_FALSE(screen->isLit());

    // A coin taken from the cash machine's tray into a bin of the floor is gone.
    auto* atm = h.as<common::S_baseDispenser>("S_atm");
    show(*atm);
    auto* coin = h.as<common::DynamicNode>("D_coin");
    ASSERT_NE(coin, nullptr);
    auto* bin = h.as<common::S_plainDustbin>("S_dustbin", 2);
    ASSERT_NE(bin, nullptr);
    show(*bin);
    const engine::Rect b = bin->getWorldBoundingBox();
    h.drag(reach(*coin), {b.midX(), b.minY() + b.size.height * 0.8});
    h.wait(0.8);
    EXPECT_EQ(live("D_coin"), 0);

    // What the capsule machine gave is still in its tray after leaving and coming back.
    comeBack();
    EXPECT_EQ(h.as<common::S_baseDispenser>("S_egg_machine")->itemCount(), 1);
    EXPECT_EQ(h.as<common::S_baseDispenser>("S_atm")->itemCount(), 0);
    EXPECT_TRUE(h.errors.empty());
}

// Quick taps on the cash machine's tray take the coin as it drops into the tray and let it go
// there: each coin stays by the machine, where its record puts it, and none turns up on the
// bench at the other end of the floor.
TEST_F(HubHostFurnitureTest, CoinsTakenFromTheTrayAsTheyDropStayByTheMachine) {
    enterFloor(2);
    auto* atm = h.as<common::S_baseDispenser>("S_atm");
    ASSERT_NE(atm, nullptr);
    show(*atm);
    const engine::Vec2 tray = atm->convertToWorldSpace(atm->trayPoint() + engine::Vec2{0, 8});
    for (int i = 0; i < 8; ++i) {
        h.down(tray);
        h.frames(2);
        h.up(tray);
        h.frames(1);
    }
    h.wait(1);
    const double machineX = h.root()->convertToNodeSpace(atm->getWorldBoundingBox().center()).x;
    int coins = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        if (!o->isRunning() || o->_typeName != "D_coin") continue;
        ++coins;
        const double x = h.root()->convertToNodeSpace(o->getWorldBoundingBox().center()).x;
        EXPECT_NEAR(x, machineX, 150) << "a coin went far from the machine";
        const engine::Vec2 saved = common::Params::point(o->_myInfo->params, "position", {});
        EXPECT_NEAR(o->getPositionX(), saved.x, 1e-6);
        EXPECT_NEAR(o->getPositionY(), saved.y, 1e-6);
    }
    EXPECT_GE(coins, 1);
}

TEST_F(HubHostFurnitureTest, TheToiletsTissueBoxGivesTheNextTissueAndTheCafesMachineACup) {
    enterFloor(1);
    auto* box = h.as<common::S_plainCarton>("S_carton");
    ASSERT_NE(box, nullptr);
    show(*box);
    auto* tissue = h.as<common::DynamicNode>("D_paper");
    ASSERT_NE(tissue, nullptr);
    ASSERT_EQ(tissue->getParent(), box);
    h.drag(reach(*tissue), reach(*tissue) + engine::Vec2{-150, -150});
    h.wait(0.8);
    EXPECT_EQ(box->_paperNum, 1);
    EXPECT_EQ(live("D_paper"), 2);

    // The cafe's coffee machine holds its cup; taken off, a tap gives a new cup.
    enterFloor(4);
    auto* coffee = h.as<common::S_baseDispenser>("S_coffee_machine");
    ASSERT_NE(coffee, nullptr);
    show(*coffee);
    EXPECT_EQ(coffee->itemCount(), 1);
    const int cups = live("D_cup");
    h.tap(reach(*coffee));
    EXPECT_EQ(live("D_cup"), cups);
    common::DynamicNode* cup = nullptr;
    for (const auto& c : coffee->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) cup = d;
    ASSERT_NE(cup, nullptr);
    h.drag(reach(*cup), reach(*cup) + engine::Vec2{-250, -200});
    h.wait(0.8);
    EXPECT_EQ(coffee->itemCount(), 0);
    h.tap(reach(*coffee));
    h.wait(0.5);
    EXPECT_EQ(coffee->itemCount(), 1);
    EXPECT_EQ(live("D_cup"), cups + 1);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(HubHostFurnitureTest, AHatTakenOffTheFestivalTreeHangsOnItsBranchesAgain) {
    common::Tool::setDate(2026, 12, 20);
    enterFloor(1);
    auto* tree = h.as<common::S_baseSurface>("S_tree");
    ASSERT_NE(tree, nullptr);
    show(*tree);
    ASSERT_EQ(tree->itemCount(), 2);
    common::DynamicNode* hat = nullptr;
    for (const auto& c : tree->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem() && d->getPositionY() > 100) hat = d;
    ASSERT_NE(hat, nullptr);
    // Off to the floor in front, then back onto the tree above its upper branches: it hangs
    // on them (152 up).
    takeAndLetGo(*hat, tree->convertToWorldSpace({-120, -40}));
    EXPECT_NE(hat->getParent(), tree);
    const engine::Rect b = hat->getWorldBoundingBox();
    const engine::Vec2 grab = reach(*hat);
    h.drag(grab, tree->convertToWorldSpace({100, 175}) + (grab - engine::Vec2{b.midX(), b.minY()}));
    h.wait(0.8);
    ASSERT_EQ(hat->getParent(), tree);
    const engine::Vec2 foot = tree->convertToNodeSpace({hat->getWorldBoundingBox().midX(), hat->getWorldBoundingBox().minY()});
    EXPECT_NEAR(foot.y, 152, common::S_baseSurface::kShelfSpan + 1e-6);
    comeBack();
    EXPECT_EQ(h.as<common::S_baseSurface>("S_tree")->itemCount(), 2);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
