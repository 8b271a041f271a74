/*
 * Checks what each hub floor is made of: the record tables with their Christmas twins, the layouts
 * saved from them, and the scenery that the floor builders draw around them. Table tests read
 * Configs directly and need no scene, while layout and scenery tests set the date or the night
 * flag first and then enter the floor. Floor index 1 is B1, 2 is 1F and 3 is 2F. Objects from a
 * table end up in the saved layout; what a builder makes is drawn anew on each visit. The balloon
 * tests at the end build bunches by hand, since entering a floor puts up none.
 */
#include <functional>
#include <map>

#include "HubFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/select/Configs.h"
#include "locations/korvel_mall/app/select/floor/Floor1.h"
#include "locations/korvel_mall/app/select/floor/Floor2.h"
#include "locations/korvel_mall/app/select/node/S_adScreen3.h"
#include "locations/korvel_mall/app/select/node/S_door.h"

namespace {

using common::RecordPtr;
using hubtest::HubTest;
using korvel_mall::Configs;
using korvel_mall::Main;

// Counts a record and everything nested in it: the plain B1 table has 36 records at the top and 41
// below them, 77 in all.
std::size_t countAll(const std::vector<RecordPtr>& list) {
    std::size_t n = 0;
    for (const auto& r : list) n += 1 + countAll(r->child);
    return n;
}

// Looks at the top level only and returns the first match, or null. To reach a nested record, pass
// its parent's child list. The pointer is borrowed from the list, so it must not outlive the
// records.
const common::Record* find(const std::vector<RecordPtr>& list, const std::string& node,
                           const std::function<bool(const common::Record&)>& ok = {}) {
    for (const auto& r : list)
        if (r->node == node && (!ok || ok(*r))) return r.get();
    return nullptr;
}

double px(const common::Record& r) { return r.params["position"][0].get<double>(); }
double py(const common::Record& r) { return r.params["position"][1].get<double>(); }

TEST_F(HubTest, TheB1TableAndItsTwinHoldTheirRecords) {
    struct Case {
        bool christmas;
        std::size_t top;
        std::size_t all;
    };
    for (const Case c : {Case{false, 36, 77}, Case{true, 47, 103}}) {
        auto t = Configs::table(1, c.christmas);
        EXPECT_EQ(t.size(), c.top);
        EXPECT_EQ(countAll(t), c.all);
        const common::Record* elevator = find(t, "S_elevator");
        ASSERT_NE(elevator, nullptr);
        EXPECT_EQ(px(*elevator), 212);
        EXPECT_EQ(py(*elevator), 285);
        EXPECT_EQ(elevator->params["z"], -9000);
        // The bag locker holds its six doors and four items.
        const common::Record* locker = find(t, "S_cabinet1");
        ASSERT_NE(locker, nullptr);
        EXPECT_EQ(locker->child.size(), 10u);
        // Three deep: the pot rack holds pots that hold flowers.
        const common::Record* rack = find(t, "S_potted_rack");
        ASSERT_NE(rack, nullptr);
        ASSERT_EQ(rack->child.size(), 5u);
        for (const auto& pot : rack->child) {
            ASSERT_EQ(pot->child.size(), 1u);
            EXPECT_EQ(pot->child[0]->node, "D_flower");
        }
        const common::Record* claw = find(t, "S_doll_machine");
        ASSERT_NE(claw, nullptr);
        EXPECT_EQ(px(*claw), c.christmas ? 2702.2 : 2661.1);
        const common::Record* brand = find(t, "S_brand");
        EXPECT_EQ(py(*brand), c.christmas ? 620 : 628);
        // What the twin leaves out: the pot plant at the elevator and the toilet's dustbin.
        EXPECT_EQ(find(t, "D_plant", [](const common::Record& r) { return r.params.value("tag", 0) == 1; }) != nullptr,
                  !c.christmas);
        EXPECT_EQ(find(t, "S_dustbin", [](const common::Record& r) { return r.params.value("tag", 0) == 2; }) != nullptr,
                  !c.christmas);
        EXPECT_EQ(find(t, "S_tree") != nullptr, c.christmas);
    }
    auto twin = Configs::table(1, true);
    // The twin is a table of its own, with the tree first and the snowman last, and not the plain
    // one with extras added at the end. The order is part of what is checked.
    EXPECT_EQ(twin.front()->node, "S_tree");
    EXPECT_EQ(twin.back()->node, "S_snowman");
    EXPECT_EQ(twin.front()->child.size(), 2u);
    // The colour balls must all lie inside one box, about 256 wide and 71 high; their number is
    // not checked here.
    for (const auto& r : twin) {
        if (r->node != "D_colorball") continue;
        EXPECT_TRUE(r->params["festival"].get<bool>());
        EXPECT_GE(px(*r), 2330.3);
        EXPECT_LE(px(*r), 2586.2);
        EXPECT_GE(py(*r), 58.9);
        EXPECT_LE(py(*r), 130.2);
    }
    // The white bench holds two presents at Christmas only.
    auto bench = [](const std::vector<RecordPtr>& t) {
        return find(t, "S_chair", [](const common::Record& r) { return r.params.value("tag", 0) == 6; });
    };
    // The temporary table lives until the end of this expression, so the borrowed record is still
    // valid when its children are read. Don't split the call into two statements without keeping
    // the table.
    EXPECT_TRUE(bench(Configs::table(1, false))->child.empty());
    EXPECT_EQ(bench(twin)->child.size(), 2u);
}

TEST_F(HubTest, The1FAnd2FTablesAndTheirTwins) {
    struct Case {
        int floor;
        bool christmas;
        std::size_t top;
        std::size_t all;
    };
    // The gap between the two counts is the nested part: 1F has 1 nested record in summer and 8 at
    // Christmas, 2F has 30 and 38.
    for (const Case c : {Case{2, false, 31, 32}, Case{2, true, 40, 48}, Case{3, false, 31, 61}, Case{3, true, 39, 77}}) {
        SCOPED_TRACE(std::to_string(c.floor) + (c.christmas ? " christmas" : ""));
        auto t = Configs::table(c.floor, c.christmas);
        EXPECT_EQ(t.size(), c.top);
        EXPECT_EQ(countAll(t), c.all);
        // One elevator and one call button on every floor, the screen showing the floor.
        int elevators = 0, buttons = 0;
        for (const auto& r : t) {
            // Each comparison adds 0 or 1, so a second elevator would show up as 2, which a plain
            // find would miss.
            elevators += r->node == "S_elevator";
            buttons += r->node == "S_elevatorButton";
        }
        EXPECT_EQ(elevators, 1);
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(find(t, "S_adScreen3")->params["type"], c.floor);
        if (c.floor == 2) {
            EXPECT_EQ(t.front()->node, "S_elevatorButton");
            EXPECT_EQ(find(t, "S_fountain") != nullptr, !c.christmas);
            EXPECT_NE(find(t, "S_door1"), nullptr);
            EXPECT_EQ(py(*find(t, "S_brand")), c.christmas ? 620 : 628);
        } else {
            EXPECT_NE(find(t, "S_photo_machine"), nullptr);
            EXPECT_EQ(py(*find(t, "S_brand")), 628);
            // Four deep: counter, cone stand, cone, cone.
            const common::Record* shop = find(t, "S_icecream_shop");
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->child.size(), 14u);
            // Searches the shop's own children, because find doesn't go down by itself.
            const common::Record* stand = find(shop->child, "D_stand");
            ASSERT_NE(stand, nullptr);
            ASSERT_EQ(stand->child.size(), 2u);
            EXPECT_EQ(stand->child[0]->child.size(), 1u);
            EXPECT_EQ(t.back()->node, c.christmas ? "S_snowman" : "S_chair");
        }
    }
}

TEST_F(HubTest, TheShopDoorsOfEachFloorLeadToTheirShops) {
    struct Case {
        int floor;
        const char* type;
        int n;
        const char* shop;
    };
    // Floor 2 has two doors of the same type, told apart by n. The doors on floor 3 have types of
    // their own but must still cast to hub::S_door.
    const Case cases[] = {{1, "S_door", 1, "supermarket"}, {2, "S_door", 1, "couture"}, {2, "S_door", 2, "toyshop"},
                          {3, "S_door3", 1, "restaurant"}, {3, "S_door4", 1, "beautyroom"}};
    for (const Case& c : cases) {
        enterHub(c.floor);
        auto* door = h.as<korvel_mall::hub::S_door>(c.type, c.n);
        ASSERT_NE(door, nullptr) << c.type;
        EXPECT_EQ(door->shopName(), c.shop);
        h.leave();
    }
    for (int floor : {1, 2, 3}) {
        enterHub(floor);
        auto* screen = h.as<korvel_mall::S_adScreen3>("S_adScreen3");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->_number, nullptr);
        // The number is the floor index, not the floor's name: B1 shows floornum1.png.
        EXPECT_EQ(screen->_number->getPictureName(), "common/elevator/floornum" + std::to_string(floor) + ".png");
        h.leave();
    }
    enterHub(2);
    EXPECT_NE(main()->_mallGate.lock(), nullptr);
    h.leave();
    enterHub(1);
    EXPECT_EQ(main()->_mallGate.lock(), nullptr);
}

TEST_F(HubTest, EachFloorKeepsOneLayoutPerTable) {
    // Moved in summer, the item is where it was left next summer, and Christmas shows its
    // own table; what moved at Christmas stays in the Christmas layout.
    enterHub(1);
    EXPECT_EQ(h.layer()->layoutKey(), "1_1");
    auto* cart = h.object("D_cart");
    ASSERT_NE(cart, nullptr);
    cart->setPosition(1500, 10);
    // Moving the node alone changes only the live scene; saveData puts the new place into the
    // layout that the later visit reads.
    common::ZimoTool::instance().saveData(*cart);
    h.leave();

    // The date has to change between leaving and entering, as the floor picks its table and layout
    // key on entry.
    common::Tool::setDate(2026, 12, 24);
    enterHub(1);
    EXPECT_EQ(h.layer()->layoutKey(), "1_1_christmas");
    EXPECT_NE(h.object("S_tree"), nullptr);
    // 747.7 and not 1500: the move made in summer must not reach the Christmas layout.
    EXPECT_DOUBLE_EQ(h.object("D_cart")->getPositionX(), 747.7);
    h.leave();

    common::Tool::setDate(2027, 6, 1);
    enterHub(1);
    EXPECT_EQ(h.object("S_tree"), nullptr);
    EXPECT_DOUBLE_EQ(h.object("D_cart")->getPositionX(), 1500);
}

TEST_F(HubTest, NothingTheBuildersMakeIsSaved) {
    // Two full visits come first, so that anything saved by mistake on leaving would be in the
    // layout by the third.
    for (int visit = 0; visit < 2; ++visit) {
        enterHub(1);
        EXPECT_NE(h.object("S_shopGaming"), nullptr);
        EXPECT_NE(h.object("S_signboard"), nullptr);
        h.leave();
    }
    enterHub(1);
    const std::string text = h.layout().dump();
    EXPECT_EQ(text.find("S_shopGaming"), std::string::npos);
    EXPECT_EQ(text.find("S_signboard"), std::string::npos);
    // 36 is the top-level count of the plain B1 table, so the visits have neither added nor lost a
    // record.
    EXPECT_EQ(h.layout().size(), 36u);
}

// The pictures a builder put on the world root, by picture name.
std::multimap<std::string, const engine::Sprite*> pictures() {
    // A multimap, because one picture can be used many times, as the nine pieces of floor.png are.
    // Only direct children of the world root are seen, and the sprite pointers are good only until
    // the scene is left.
    std::multimap<std::string, const engine::Sprite*> out;
    for (const auto& c : common::ZimoTool::instance().rootNode()->getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(c.get())) out.emplace(s->getPictureName(), s);
    return out;
}

TEST_F(HubTest, TheB1BuilderDrawsItsSceneryOverTwoFramesAndDressesOnlyAtChristmas) {
    for (bool christmas : {false, true}) {
        common::Tool::setDate(2026, christmas ? 12 : 6, christmas ? 24 : 1);
        // Another scene first, then "select" entered through the router itself instead of
        // enterHub, so that the test decides how many frames pass before it looks.
        h.enter("Park");
        common::SceneRouter::instance().enter("select", {{"nowIndex", 1}}, 0);
        h.frames(1);
        auto first = pictures();
        // Must be an assert: the find below would otherwise dereference the end of the map.
        ASSERT_EQ(first.count("select/1.png"), 1u);
        const engine::Sprite* wall = first.find("select/1.png")->second;
        EXPECT_EQ(wall->getLocalZOrder(), -8000);
        EXPECT_DOUBLE_EQ(wall->getScaleX(), 1.408);
        EXPECT_EQ(first.count("select/floor.png"), 9u);
        // The sum is checked, so the six garlands may be shared out among the three pictures in
        // any way.
        EXPECT_EQ(first.count("christmas/garland/1.png") + first.count("christmas/garland/2.png") +
                      first.count("christmas/garland/3.png"),
                  christmas ? 6u : 0u);
        h.frames(3);
        // Collected afresh, since the first map can't hold sprites added after it was made.
        auto later = pictures();
        ASSERT_EQ(later.count("select/1/background/florist1.png"), 1u);
        EXPECT_EQ(later.find("select/1/background/florist1.png")->second->getLocalZOrder(), -8800);
        EXPECT_EQ(later.count("common/toilet/topmask.png"), 1u);
        EXPECT_EQ(main()->getFloorEdgePos().size(), 14u);
        h.leave();
    }
}

TEST_F(HubTest, TheBuildersPolygonsAndEndScreens) {
    // The builders give their outline and end screens without a hub being entered; only the
    // margins further down need a running floor 2.
    korvel_mall::Floor1 b1;
    korvel_mall::Floor2 f1;
    // Both outlines run from x = 20 to x = 3733 at height 0 and differ only in the points between:
    // 14 for B1 and 6 for 1F.
    for (const auto& poly : {b1.getFloorEdgePos(), f1.getFloorEdgePos()}) {
        EXPECT_EQ(poly.front(), engine::Vec2(20, 0));
        EXPECT_EQ(poly.back(), engine::Vec2(3733, 0));
    }
    EXPECT_EQ(b1.getFloorEdgePos().size(), 14u);
    EXPECT_EQ(f1.getFloorEdgePos().size(), 6u);
    auto b1Screens = b1.getBufferInfo();
    ASSERT_EQ(b1Screens.size(), 2u);
    EXPECT_EQ(b1Screens[1].offset, engine::Vec2(-95, 7.3));
    EXPECT_DOUBLE_EQ(b1Screens[1].scaleNum, 1.01);
    enterHub(2);
    EXPECT_DOUBLE_EQ(main()->_left, 265);
    EXPECT_DOUBLE_EQ(main()->_right, 150);
    EXPECT_EQ(main()->getFloorEdgePos().size(), 6u);
}

TEST_F(HubTest, The1FBuilderSwapsTwoBackdropsByNightAndDressesAtChristmas) {
    // The night flag and the date are separate switches, both set before entering. The second half
    // turns both back and expects the day picture and no balls.
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    common::Tool::setDate(2026, 12, 24);
    enterHub(2);
    auto p = pictures();
    EXPECT_EQ(p.count("select/2/background/2_night.png"), 1u);
    EXPECT_EQ(p.count("select/2/background/3_night.png"), 1u);
    EXPECT_EQ(p.count("select/2/background/2.png"), 0u);
    EXPECT_EQ(p.count("christmas/select/ball/4.png") + p.count("christmas/select/ball/5.png"), 5u);
    h.leave();
    zk::Globals::instance().IS_KORVEL_NIGHT = false;
    common::Tool::setDate(2026, 6, 1);
    enterHub(2);
    p = pictures();
    EXPECT_EQ(p.count("select/2/background/2.png"), 1u);
    EXPECT_EQ(p.count("christmas/select/ball/4.png") + p.count("christmas/select/ball/5.png"), 0u);
}

}  // namespace

#include "common/objects/ChildrenDayBalloon.h"

namespace {

using common::ChildrenDayBalloon;

TEST_F(HubTest, ABalloonBunchTakesItsSizesWhereTheyAreNumbersAndAtMostFourBalloons) {
    enterHub(1);
    struct Case {
        nlohmann::json params;
        std::vector<double> scales;
    };
    // Tags set the number of balloons, up to four, and a size counts only where it is a number.
    // With sizes "big" and 1.2 the first balloon falls back to 1 and the second keeps 1.2, so a
    // bad entry doesn't shift the rest. Six tags with a shorter position list still give four
    // balloons.
    const Case cases[] = {
        {{{"balloonTags", {7, 10, 23}}, {"balloonPosList", {{-20, 70}, {30, 133}, {50, 50}}}}, {1, 1, 1}},
        {{{"balloonTags", {7, 10, 23}}, {"balloonPosList", {{-20, 70}, {30, 133}, {50, 50}}}, {"balloonSizeList", {0.5}}},
         {0.5, 1, 1}},
        {{{"balloonTags", {7, 10}}, {"balloonPosList", {{0, 0}, {1, 1}}}, {"balloonSizeList", {"big", 1.2}}}, {1, 1.2}},
        {{{"balloonTags", {1, 2, 3, 4, 5, 6}}, {"balloonPosList", {{0, 0}}}}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto bunch = zk::create<ChildrenDayBalloon>(c.params);
        ASSERT_NE(bunch, nullptr);
        // An assert, because the loop below indexes _childList by the expected count.
        ASSERT_EQ(bunch->_childList.size(), c.scales.size()) << c.params.dump();
        for (std::size_t i = 0; i < c.scales.size(); ++i)
            EXPECT_DOUBLE_EQ(bunch->_childList[i]->getScale(), c.scales[i]) << c.params.dump() << " " << i;
    }
    EXPECT_EQ(ChildrenDayBalloon::anchorOf(2), engine::Vec2(0.71, 0.04));
    // Tag 15 gets the middle of the picture as its anchor, while tag 2 has a point of its own near
    // the lower edge.
    EXPECT_EQ(ChildrenDayBalloon::anchorOf(15), engine::Vec2(0.5, 0.5));
}

TEST_F(HubTest, TheBalloonsLapAndTheirStringsFollow) {
    enterHub(1);
    auto bunch = zk::create<ChildrenDayBalloon>({{"balloonTags", {7, 10}}, {"balloonPosList", {{-20, 70}, {30, 133}}}});
    h.root()->addChild(bunch, 0);
    // One frame has to run before the start is read, so that the balloon is already on its path
    // and not at its rest point.
    h.frames(1);
    const engine::Vec2 start = bunch->_childList[0]->getPosition();
    // On an ellipse about its rest point (-20, 70), 5 to 15 wide and 10 to 15 high.
    EXPECT_GE(start.x, -20 + 5 - 0.5);
    EXPECT_LE(start.x, -20 + 15 + 0.5);
    // 1.2 s is just under a quarter of the 5 s lap, which takes the balloon from the right end to
    // near the top, above its rest height of 70.
    h.wait(1.2);
    EXPECT_NE(bunch->_childList[0]->getPosition(), start);
    EXPECT_GT(bunch->_childList[0]->getPositionY(), 70);
    // A lap of 5 s brings the first balloon back to where it started.
    h.wait(5 - 1.2);
    EXPECT_NEAR(bunch->_childList[0]->getPositionX(), start.x, 0.5);
    EXPECT_NEAR(bunch->_childList[0]->getPositionY(), start.y, 0.5);
    ASSERT_NE(bunch->_drawNode, nullptr);
    // Two balloons and the one node that draws their strings.
    EXPECT_EQ(bunch->getChildrenCount(), 3u);
}

TEST_F(HubTest, EnteringAFloorShowsNoBalloonsUntilTheyArePutUp) {
    enterHub(2);
    auto bunches = [] {
        int n = 0;
        // Counts direct children of the world root, which is where loadBallon must put the
        // bunches.
        for (const auto& c : common::ZimoTool::instance().rootNode()->getChildren())
            n += dynamic_cast<ChildrenDayBalloon*>(c.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(bunches(), 0);
    // This builder is a fresh one, not the one that built the floor, so the bunches have to reach
    // the running scene without being handed it.
    korvel_mall::Floor2 f;
    f.loadBallon();
    EXPECT_EQ(bunches(), 7);
}

}  // namespace
