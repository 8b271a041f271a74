/*
 * Checks how the hub's main layer opens a floor: where the view starts, which floors and pictures
 * it holds, which music plays, and how it changes to another floor or comes back from a shop.
 * Tests set the globals, date, window size or random seed first and then enter the hub, because
 * the layer works from them as it opens. The results are read from the current main layer and the
 * world root's x, which is zero at the left end and negative further right. A last test checks the
 * preload lists of the floors.
 */
#include <cmath>

#include "HubFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/Director.h"
#include "engine/Random.h"

namespace {

using hubtest::HubTest;
using korvel_mall::Main;

TEST_F(HubTest, TheEntryPlaceFollowsThePreviousSceneTheScaleAndTheScreen) {
    struct Case {
        const char* from;
        int floor;
        double scale;
        double width;
        double x;
    };
    // The view is centred on the shop's door: door x times scale, negated, plus half the screen
    // width. The restaurant at scale 2 gives -2782 + 640 = -2142. The lowest x is the screen width
    // minus the scaled floor width of 3754: at scale 0.5 the toy shop would give -1346.5 + 640 =
    // -706.5 and is held at 1280 - 1877 = -597. On the 3000 wide screen couture would give -1154 +
    // 1500 = 346 and is held at 0.
    const Case cases[] = {
        {"toyshop", 2, 1, 1280, -2693 + 640.0},
        {"couture", 2, 1, 1280, -1154 + 640.0},
        {"gamingshop", 1, 1, 1280, -3000 + 640.0},
        {"restaurant", 3, 2, 1280, -1391 * 2 + 640.0},
        {"Gameplay", 4, 1, 1280, -1829.5 + 640},
        {"garden", 4, 1, 1280, -2000 + 640.0},
        // Held at the right end: the view would show past it.
        {"toyshop", 2, 0.5, 1280, 1280 - 1877.0},
        {"gamingshop", 1, 1, 1920, 1920 - 3754.0},
        // Held at the left end on a wide screen.
        {"couture", 2, 1, 3000, 0},
        {"supermarket", 1, 1, 3400, 0},
    };
    for (const Case& c : cases) {
        // Scale and screen size must be in place before the hub is entered, since the start x is
        // worked out from them on entry.
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        engine::Director::instance().setWinSize({c.width, 720});
        enterHub(c.floor, c.from);
        ASSERT_NE(main(), nullptr);
        EXPECT_EQ(main()->_nowIndex, c.floor);
        EXPECT_DOUBLE_EQ(h.root()->getPositionX(), c.x) << c.from << " floor " << c.floor << " scale " << c.scale;
        EXPECT_GE(h.root()->getPositionX(), h.root()->minX);
        EXPECT_LE(h.root()->getPositionX(), 0);
        h.leave();
    }
}

TEST_F(HubTest, AShopOfAnotherFloorOpensOnARandomShopOfThisOne) {
    // From the supermarket (B1) onto 1F: the clothes shop or the toy shop, as the seed says.
    std::set<double> seen;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        h.enter("supermarket");
        // Seeded between the two entries, so that nothing drawn while the shop opens can shift the
        // choice.
        engine::Random::instance().seed(seed);
        h.enter("select", {{"nowIndex", 2}});
        const double x = h.root()->getPositionX();
        EXPECT_TRUE(x == -1154 + 640.0 || x == -2693 + 640.0) << x;
        seen.insert(x);
        h.leave();
    }
    // Eight seeds must bring up both shops; a fixed choice would leave one value in the set.
    EXPECT_EQ(seen.size(), 2u);
    // A shop that lies on the asked floor keeps its own name, with no draw.
    EXPECT_EQ(Main::getMarkShopName("garden", 4), "garden");
    EXPECT_EQ(Main::getMarkShopName("toyshop", 2), "toyshop");
}

TEST_F(HubTest, AGivenStartPointWinsOverTheEntryTableAndNoRowGivesTheDefault) {
    // The toy shop's row would give -2693 + 640 = -2053, so -300 can only come from the given
    // point.
    enterHub(2, "toyshop", {{"nowBgPoint", {-300, 0}}});
    EXPECT_DOUBLE_EQ(h.root()->getPositionX(), -300);
    h.leave();
    // A scene without a row, onto the sky garden (no shops): the base's default x.
    enterHub(4, "Park");
    EXPECT_DOUBLE_EQ(h.root()->getPositionX(), 0);
}

TEST_F(HubTest, WithoutTheSkyGardenFloorFourOpensFloorThree) {
    // Set before entering, as the layer settles its number of floors and its index on entry;
    // TearDown resets it.
    zk::Globals::instance().HIDE_FLOOR4 = true;
    enterHub(4);
    EXPECT_EQ(main()->_maxFloorNum, 3);
    EXPECT_EQ(main()->_nowIndex, 3);
    EXPECT_EQ(h.layer()->layoutKey(), "1_3");
    // The holders of the other floors: 1 and 2 only, below the shown one.
    EXPECT_EQ(main()->_floors.size(), 3u);
    ASSERT_NE(main()->floorHolder(1), nullptr);
    // Floor 1 lies two floors below floor 3, at 744 units a floor, so its holder stands at -1488.
    EXPECT_DOUBLE_EQ(main()->floorHolder(1)->getPositionY(), -2 * 744.0);
    EXPECT_EQ(main()->floorHolder(4), nullptr);
}

TEST_F(HubTest, TheFalseFloorPictureTakesTheInternationalThenTheNightVariant) {
    struct Case {
        bool night;
        bool hide4;
        std::set<std::string> files;
        const char* picture;
    };
    // The international picture needs both hide4 and its file, and wins over the night one, which
    // needs both night and its file. Failing these the plain picture is named, without asking
    // whether it exists.
    const Case cases[] = {
        {false, false, {}, "select/init/2_3.png"},
        {true, false, {}, "select/init/2_3.png"},
        {true, false, {"select/init/2_night_3.png"}, "select/init/2_night_3.png"},
        {false, false, {"select/init/2_night_3.png"}, "select/init/2_3.png"},
        {true, true, {"select/init/2_night_3.png", "select/init/2_3_international.png"}, "select/init/2_3_international.png"},
        {false, true, {"select/init/2_3_international.png"}, "select/init/2_3_international.png"},
        {true, true, {"select/init/2_night_3.png"}, "select/init/2_night_3.png"},
    };
    for (const Case& c : cases) {
        // The file check is passed in, so the case's own set decides and not the files on disk.
        auto exists = [&](const std::string& p) { return c.files.count(p) > 0; };
        EXPECT_EQ(Main::falseFloorPicture(2, 3, "", c.night, c.hide4, exists), c.picture);
    }
    EXPECT_EQ(Main::falseFloorPicture(1, 1, "christmas/", false, false, [](const std::string&) { return false; }),
              "christmas/select/init/1_1.png");
    common::Tool::setDate(2026, 12, 24);
    EXPECT_EQ(Main::falseFloorPrefix(), "christmas/");
    common::Tool::setDate(2026, 6, 1);
    EXPECT_EQ(Main::falseFloorPrefix(), "");
}

TEST_F(HubTest, TheFalseFloorsShowTheTilesInViewOfTheNeighboursOrOfEveryFloor) {
    enterHub(2, "", {{"nowBgPoint", {-1500, 0}}});
    // x −1500, 1280 wide: tiles 2 (from 1024) and 3 (from 2048).
    main()->loadFalseFloor(false);
    // The view spans 1500 to 2780 of the floor. Tile 1 ends at 1024 and tile 4 would start at
    // 3072, so two tiles are left.
    for (int f : {1, 3}) {
        engine::Node* holder = main()->floorHolder(f);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildrenCount(), 2u) << f;
        EXPECT_DOUBLE_EQ(holder->getChildren()[0]->getPositionX(), 1024);
        EXPECT_DOUBLE_EQ(holder->getChildren()[1]->getPositionX(), 2048);
    }
    // Floor 4 is no neighbour of floor 2: its holder exists but stays empty until every floor is
    // asked for.
    EXPECT_EQ(main()->floorHolder(4)->getChildrenCount(), 0u);
    main()->loadFalseFloor(true);
    EXPECT_EQ(main()->floorHolder(4)->getChildrenCount(), 2u);
    // Filling again replaces the tiles.
    EXPECT_EQ(main()->floorHolder(1)->getChildrenCount(), 2u);
}

TEST_F(HubTest, EnteringTheNextFloorKeepsTheScrollAndTellsTheDirection) {
    struct Case {
        int from;
        int to;
        bool downTag;
    };
    for (const Case c : {Case{2, 3, false}, Case{2, 1, true}, Case{1, 4, false}}) {
        enterHub(c.from, "", {{"nowBgPoint", {-700, 0}}});
        // Cleared after the entry, so the first page end found below belongs to the floor being
        // left.
        zk::Analytics::reset();
        main()->enterNextFloor(c.to, true, true);
        // The change builds a new scene, so the layer, scene and root are fetched again after the
        // wait and not kept from before.
        h.wait(1.5);
        ASSERT_NE(main(), nullptr);
        auto* s = dynamic_cast<korvel_mall::SelectScene*>(h.layer()->scene());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->_nowIndex, c.to);
        EXPECT_TRUE(s->_arriveFloor);
        EXPECT_TRUE(s->_isFadeWhite);
        EXPECT_TRUE(s->_isMulChange);
        // True only when the new floor is lower: 2 to 1 sets it, 2 to 3 and 1 to 4 do not.
        EXPECT_EQ(s->_downTag, c.downTag) << c.from << "->" << c.to;
        EXPECT_DOUBLE_EQ(h.root()->getPositionX(), -700);
        auto ends = zk::Analytics::instance().names(zk::Analytics::Kind::PageEnd);
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.front(), "select_floor" + std::to_string(c.from));
        h.leave();
    }
}

TEST_F(HubTest, TheFloorMusicPlaysOnTheLowerFloorsOnlyAndChangesAtChristmas) {
    struct Case {
        int floor;
        bool christmas;
        const char* music;
    };
    for (const Case c : {Case{1, false, "005"}, Case{3, false, "005"}, Case{2, true, "02022"}, Case{4, false, ""}}) {
        // The date decides the track, so it is set before the floor is entered.
        common::Tool::setDate(2026, c.christmas ? 12 : 6, c.christmas ? 24 : 1);
        // Drops the starts of the case before, so the counts cover this visit alone.
        zk::sound().reset();
        enterHub(c.floor);
        int music = plays("005") + plays("02022");
        if (*c.music) {
            EXPECT_EQ(plays(c.music), 1) << c.floor;
            // The sum over both tracks shows that the other one did not start as well.
            EXPECT_EQ(music, 1);
        } else {
            EXPECT_EQ(music, 0);
        }
        h.leave();
    }
}

TEST_F(HubTest, TheWhiteMaskOfAFloorChangeFadesAndGoes) {
    enterHub(2, "", {{"isFadeWhite", true}, {"nowBgPoint", {0, 0}}});
    h.wait(0.5);
    EXPECT_EQ(main()->_whiteMask, nullptr);
    // The cleared pointer alone would not prove that the mask is gone, so the scene's children are
    // searched too.
    for (const auto& c : h.layer()->getScene()->getChildren()) EXPECT_NE(c->getLocalZOrder(), 9990000);
}

TEST_F(HubTest, TheBackKeyOfAShopOpensTheHubAtItsDoor) {
    struct Case {
        const char* shop;
        int floor;
        double x;
    };
    // Here x is the door's place on the floor at scale 1, before it is centred.
    for (const Case c : {Case{"toyshop", 2, 2693}, Case{"beautyroom", 3, 2500}, Case{"supermarket", 1, 1350},
                         Case{"restaurant", 3, 1391}}) {
        h.enter(c.shop);
        auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getButtonLayer(), nullptr);
        // Called directly, without a touch, on the shop's own button layer; the hub then opens
        // during the wait.
        scene->getButtonLayer()->onBackButton();
        h.wait(1.5);
        ASSERT_NE(main(), nullptr) << c.shop;
        EXPECT_EQ(main()->_nowIndex, c.floor) << c.shop;
        // For the toy shop -2693 + 640 = -2053, which is above the limit of 1280 - 3754 = -2474,
        // so the view is centred on the door.
        EXPECT_DOUBLE_EQ(h.root()->getPositionX(), std::max(h.root()->minX, -c.x + 640)) << c.shop;
        h.leave();
    }
}

}  // namespace

#include "locations/korvel_mall/app/select/ResourcesInfos.h"

namespace {

// The list is the one common entry followed by the floor's own 84.
TEST(HubPreload, B1PreloadsTheCommonEntryThenItsOwnInAFreshListEachCall) {
    using korvel_mall::ResourcesInfos;
    auto list = ResourcesInfos::getRessourcesInfo(1);
    ASSERT_EQ(list.size(), 85u);
    EXPECT_EQ(list.front(), (common::PreloadEntry{"image", "select/chair/chair_2_2"}));
    EXPECT_EQ(list[1], (common::PreloadEntry{"image", "common/elevator/inside"}));
    EXPECT_EQ(list.back(), (common::PreloadEntry{"image", "select/1"}));
    std::set<std::string> paths;
    for (const auto& e : list) {
        EXPECT_EQ(e.kind, "image");
        paths.insert(e.path);
    }
    // As many different paths as entries, so nothing is listed twice.
    EXPECT_EQ(paths.size(), 85u);
    // Emptying the returned list must not touch the source: the next call still gives all 85.
    list.clear();
    EXPECT_EQ(ResourcesInfos::getRessourcesInfo(1).size(), 85u);
    EXPECT_EQ(ResourcesInfos::resInfosCommon().size(), 1u);
    for (int f = 2; f <= 4; ++f) {
        auto other = ResourcesInfos::getRessourcesInfo(f);
        // More than one entry means that the floor adds its own to the common one.
        EXPECT_GT(other.size(), 1u);
        EXPECT_EQ(other.front(), ResourcesInfos::resInfosCommon().front());
    }
}

}  // namespace
