/*
 * Checks what loading a location package leaves behind: seeded numbers, layout tables, the order
 * of writes and the park's one-time cleanup of character places. Two tables hold the expected
 * seeds and write order; the tests load a package through the fixture and read the store back. The
 * store is one object behind zk::ST() that carries a selected package and a common flag, so tests
 * set these before direct access and close the store when they need a fresh start. The last two
 * tests look at the game object and the placement a load installs.
 */
#include <optional>
#include <string>
#include <vector>

#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/Config.h"
#include "locations/korvel_garage/app/garage/Config.h"
#include "locations/korvel_mermaidpark/com/DataConfigPark.h"
#include "locations/korvel_nursery/app/nursery/Config.h"
#include "locations/shell/ShellFixture.h"

namespace {

// One expected number. With shared true the value lives in the shared namespace, and package only
// says whose load seeds it: the park's IS_ACTIVE_MOUNTAIN row means that loading
// korvel_mermaidpark must leave 1 under the shared key.
struct Seed {
    const char* package;
    const char* key;
    bool shared;
    double value;
};

// Every number a data-config seeds, with its namespace and default.
const Seed kSeeds[] = {
    {"korvel_diyroom", "NOW_TBLINDEX", false, 2},
    {"korvel_garage", "IS_ACTIVE_LABYRINTH", false, 1},
    {"korvel_garage", "IS_ACTIVE_START", false, 1},
    {"korvel_garage", "KORVEL_FIRSET_ENTER_SCENE13", false, 1},
    {"korvel_home", "KORVEL_FIRSET_ENTER_SCENE9", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE1_", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE2", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE3", false, 1},
    {"korvel_mall", "KORVEL_RECIPES_ID", false, 0},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE4", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE5", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE6", false, 2},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE7", false, 2},
    {"korvel_mall", "BEAUTYROOM_PHOTO_NUM", false, 1},
    {"korvel_mall", "IS_ACTIVE_MOUNTAIN", false, 1},
    {"korvel_mall", "KORVEL_FIRSET_ENTER_SCENE8", false, 1},
    {"korvel_mermaidpark", "IS_ACTIVE_MOUNTAIN", true, 1},
    {"korvel_mermaidpark", "KORVEL_FIRSET_ENTER_SCENE8_NEW", true, 1},
    {"korvel_mermaidpark", "DRAW_BOARD_INDEX", false, 1},
    {"korvel_nursery", "KORVEL_FIRSET_ENTER_SCENE12", false, 1},
    {"korvel_nursery", "NURSERY_MUSIC_INDEX", false, 1},
    {"korvel_nursery", "NURSERY_BALLONCOUNT", false, 3},
};

// The writes of one package load on a fresh store, in order: "<namespace>:<key>", the
// namespace being the package's name or "shared".
const std::vector<std::pair<std::string, std::vector<std::string>>> kWriteOrder = {
    {"korvel_diyroom",
     {"korvel_diyroom:KORVEL_DIYROOM_CONFIG", "korvel_diyroom:NOW_TBLINDEX", "korvel_diyroom:TBLINDEX_POOL"}},
    {"korvel_garage",
     {"korvel_garage:IS_ACTIVE_LABYRINTH", "korvel_garage:IS_ACTIVE_START", "korvel_garage:KORVEL_FIRSET_ENTER_SCENE13",
      "korvel_garage:KORVEL_GARAGE_CONFIG"}},
    {"korvel_home", {"korvel_home:KORVEL_FIRSET_ENTER_SCENE9"}},
    {"korvel_mall",
     {"korvel_mall:KORVEL_FIRSET_ENTER_SCENE1_", "korvel_mall:KORVEL_FIRSET_ENTER_SCENE2",
      "korvel_mall:KORVEL_FIRSET_ENTER_SCENE3", "korvel_mall:KORVEL_RECIPES_ID",
      "korvel_mall:KORVEL_FIRSET_ENTER_SCENE4", "korvel_mall:KORVEL_FIRSET_ENTER_SCENE5",
      "korvel_mall:KORVEL_FIRSET_ENTER_SCENE6", "korvel_mall:KORVEL_FIRSET_ENTER_SCENE7",
      "korvel_mall:BEAUTYROOM_PHOTO_NUM", "korvel_mall:IS_ACTIVE_MOUNTAIN", "korvel_mall:KORVEL_FIRSET_ENTER_SCENE8"}},
    {"korvel_mermaidpark",
     {"shared:IS_ACTIVE_MOUNTAIN", "shared:KORVEL_FIRSET_ENTER_SCENE8_NEW", "korvel_mermaidpark:DRAW_BOARD_INDEX"}},
    {"korvel_nursery",
     {"korvel_nursery:KORVEL_FIRSET_ENTER_SCENE12", "korvel_nursery:KORVEL_NURSERY_CONFIG",
      "korvel_nursery:NURSERY_MUSIC_INDEX", "korvel_nursery:NURSERY_BALLONCOUNT"}},
};

class DataConfigTest : public test::ShellFixture {
protected:
    // Records every store write as "<namespace>:<key>".
    void watchWrites() {
        // The log starts empty at each call, so a test that loops over packages sees only the
        // writes committed since its last call.
        writes.clear();
        zk::ST().setObserver([this](const zk::Store::Entry& e) {
            writes.push_back((e.shared ? std::string("shared") : e.package) + ":" + e.key);
        });
    }
    std::vector<std::string> writes;
};

// Runs one load per row, not per package, so each key is checked on its own: the mall alone is
// loaded eleven times.
TEST_F(DataConfigTest, EachKeyIsSeededWithItsDefaultInItsNamespace) {
    for (const Seed& s : kSeeds) {
        SCOPED_TRACE(std::string(s.package) + " " + s.key);
        // Without a fresh store, a value left by an earlier row's load would satisfy this row even
        // if the present load seeded nothing.
        zk::ST().close();
        load(s.package);
        // A missing key reads as nullopt, not 0, so even KORVEL_RECIPES_ID with its default of 0
        // fails here when it is not stored.
        EXPECT_EQ(number(s.package, s.shared, s.key), s.value);
        // Nothing lands in the other namespace (the mall's own mountain flag is its own key).
        if (std::string(s.key) != "IS_ACTIVE_MOUNTAIN") {
            // Looks up the same key with the namespace flipped: DRAW_BOARD_INDEX belongs to the
            // package, so its shared lookup must find nothing.
            EXPECT_EQ(number(s.package, !s.shared, s.key), std::nullopt);
        }
        // The common flag is state of the whole store. A load that left it on would send later
        // package reads and writes to the shared namespace.
        EXPECT_FALSE(zk::ST().isCommon());
    }
}

TEST_F(DataConfigTest, TheMountainFlagExistsApartInTheMallAndTheSharedNamespace) {
    load("korvel_mall");
    EXPECT_EQ(number("korvel_mall", false, "IS_ACTIVE_MOUNTAIN"), 1);
    // Only the mall has been loaded so far, so a shared flag found here could only have come from
    // the mall.
    EXPECT_EQ(number("korvel_mall", true, "IS_ACTIVE_MOUNTAIN"), std::nullopt);
    // The shared flag is set before the park loads, so the park's seeding must find it and keep 2.
    // The mall is then loaded again to show that its own flag stays 1 and the shared one is not
    // touched.
    setNumber("", true, "IS_ACTIVE_MOUNTAIN", 2);  // the park's mountain was solved
    load("korvel_mermaidpark");
    load("korvel_mall");
    EXPECT_EQ(number("korvel_mall", false, "IS_ACTIVE_MOUNTAIN"), 1);
    EXPECT_EQ(number("korvel_mermaidpark", true, "IS_ACTIVE_MOUNTAIN"), 2);
}

TEST_F(DataConfigTest, WritesComeInTheirOrderAndNamespaces) {
    for (const auto& [package, expected] : kWriteOrder) {
        SCOPED_TRACE(package);
        zk::ST().close();
        // Comes after the close and before the load, so the log holds this package's writes on a
        // fresh store and nothing else.
        watchWrites();
        load(package);
        zk::ST().flush();  // writes are told once committed
        // Compares the whole list, so an extra, missing or swapped write fails. For the park the
        // two shared writes must come before DRAW_BOARD_INDEX.
        EXPECT_EQ(writes, expected);
    }
}

// The layout registrations are written again with the shipped table they already hold,
// which writes nothing (a stale one is replaced: see the next test).
TEST_F(DataConfigTest, ALaterLoadKeepsStoredValuesAndWritesNothing) {
    for (const char* package :
         {"korvel_diyroom", "korvel_garage", "korvel_home", "korvel_mall", "korvel_mermaidpark", "korvel_nursery"}) {
        SCOPED_TRACE(package);
        zk::ST().close();
        load(package);
        // What the game stored since: 0 for every seeded number, a pool with entries.
        for (const Seed& s : kSeeds)
            if (s.package == package) setNumber(package, s.shared, s.key, 0);
        zk::ST().setPackage(package);
        // Only the diyroom writes this pool at load. For the other packages it is a key they do
        // not know, which their load must leave alone.
        zk::ST().setTable("TBLINDEX_POOL", nlohmann::json::array({5, 9}));
        // Observers hear of a write when it is committed, so these must be flushed before the log
        // starts or they would count as writes of the second load.
        zk::ST().flush();
        watchWrites();
        load(package);
        zk::ST().flush();
        EXPECT_EQ(writes, std::vector<std::string>());
        for (const Seed& s : kSeeds) {
            if (s.package != package) continue;
            // 0 tells a stored zero from a missing key: seeding that took 0 for absent would put
            // NURSERY_BALLONCOUNT back to 3. Only KORVEL_RECIPES_ID has 0 as its default, and
            // there the empty write log is the telling check.
            EXPECT_EQ(number(package, s.shared, s.key), 0) << s.key;
        }
        zk::ST().setPackage(package);
        EXPECT_EQ(zk::ST().getTable("TBLINDEX_POOL"), nlohmann::json::array({5, 9}));
    }
}

// Unlike the seeded numbers, which keep a stored value, a layout table is replaced when it differs
// from the shipped one.
TEST_F(DataConfigTest, LayoutRegistrationsAlwaysHoldTheShippedTable) {
    const struct {
        const char* package;
        const char* key;
        std::string_view shipped;
    } cases[] = {
        {"korvel_diyroom", "KORVEL_DIYROOM_CONFIG", korvel_diyroom::configJson()},
        {"korvel_garage", "KORVEL_GARAGE_CONFIG", korvel_garage::configJson()},
        {"korvel_nursery", "KORVEL_NURSERY_CONFIG", korvel_nursery::configJson()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        zk::ST().setPackage(c.package);
        // Plants a table that differs from the shipped one, so that a load which kept existing
        // tables would be caught.
        zk::ST().setTable(c.key, nlohmann::json::array({{{"node", "S_stale"}}}));
        load(c.package);
        // The package is selected again so that the read does not depend on what the load left
        // selected.
        zk::ST().setPackage(c.package);
        // Both sides are compared as parsed JSON, so spacing and the order of object keys in the
        // shipped text do not matter.
        EXPECT_EQ(zk::ST().getTable(c.key), nlohmann::json::parse(c.shipped));
    }
    // The three that register nothing.
    for (const char* package : {"korvel_home", "korvel_mall", "korvel_mermaidpark"}) {
        // The check below walks through the stored entries, so the tables registered by the
        // packages loaded above must be gone first.
        zk::ST().close();
        load(package);
        for (const zk::Store::Entry& e : zk::ST().entries())
            EXPECT_EQ(e.key.find("_CONFIG"), std::string::npos) << package << " wrote " << e.key;
    }
}

TEST_F(DataConfigTest, TheMallSetsItsTwoGlobalsAtEveryLoad) {
    zk::Globals& g = zk::Globals::instance();
    for (int visit = 0; visit < 2; ++visit) {
        // Both globals are spoiled before each load. Otherwise the second visit would pass on the
        // values left by the first, even if the mall set them only once.
        g.BARBECUE_PHOTO_NUM = 6;
        g.FIGURE_PARENT_ID = "s_other";
        load("korvel_mall");
        EXPECT_EQ(g.BARBECUE_PHOTO_NUM, 0);
        EXPECT_EQ(g.FIGURE_PARENT_ID, "s_figure_desk");
    }
}

// The key of the hub's first entry ends in KORVEL_VERSION, so the version must be set before the
// load. Moving from 2.0 to 2.1 seeds a new key with 1 and leaves the old key at 2, while
// KORVEL_FIRSET_ENTER_SCENE2 carries no version and keeps its 2.
TEST_F(DataConfigTest, EachGameVersionHasItsOwnHubFirstEntryKey) {
    zk::Globals& g = zk::Globals::instance();
    g.KORVEL_VERSION = "2.0";
    load("korvel_mall");
    setNumber("korvel_mall", false, "KORVEL_FIRSET_ENTER_SCENE1_2.0", 2);  // the hub's guide ran
    setNumber("korvel_mall", false, "KORVEL_FIRSET_ENTER_SCENE2", 2);
    g.KORVEL_VERSION = "2.1";
    load("korvel_mall");
    EXPECT_EQ(number("korvel_mall", false, "KORVEL_FIRSET_ENTER_SCENE1_2.1"), 1);
    EXPECT_EQ(number("korvel_mall", false, "KORVEL_FIRSET_ENTER_SCENE1_2.0"), 2);
    EXPECT_EQ(number("korvel_mall", false, "KORVEL_FIRSET_ENTER_SCENE2"), 2);
}

TEST_F(DataConfigTest, ParkCleanupRemovesParkPlacesOncePerDevice) {
    // Three kinds of row: R_girl is in scene 8, the park, and must lose her place; R_boy is in
    // scene 9 and must stay as he is; R_dad has no place at all.
    const nlohmann::json table = nlohmann::json::array({
        {{"node", "R_girl"}, {"params", {{"name", "1"}, {"position", {400, 80}}}},
         {"sceneId", 8}, {"nowIndex", 1}, {"parentId", 12}},
        {{"node", "R_boy"}, {"params", {{"name", "2"}}}, {"sceneId", 9}, {"nowIndex", 1}, {"parentId", 3}},
        {{"node", "R_dad"}, {"params", {{"name", "3"}}}},
    });
    // The character table is kept in the common namespace. The flag is switched off again before
    // the load, which should start in package mode.
    zk::ST().setCommon(true);
    zk::ST().setTableText(common::SavedLayouts::kRoleTableKey, table);
    zk::ST().setCommon(false);

    load("korvel_mermaidpark");
    // The marker is stored by the same load that cleans. Once it is there, later loads leave the
    // table alone.
    EXPECT_EQ(number("", true, "KORVEL_FIRSET_ENTER_SCENE8_NEW"), 1);
    zk::ST().setCommon(true);
    nlohmann::json after = *zk::ST().getTableText(common::SavedLayouts::kRoleTableKey);
    zk::ST().setCommon(false);
    // Only the three place fields go. The name and position under params survive, and so do the
    // other two rows in full.
    nlohmann::json expected = table;
    expected[0].erase("sceneId");
    expected[0].erase("nowIndex");
    expected[0].erase("parentId");
    EXPECT_EQ(after, expected);
    // The table in memory follows the store.
    auto& roles = common::SavedLayouts::instance().roles();
    ASSERT_EQ(roles.size(), 3u);
    // The argument is the answer for a character without a scene, so -1 here means that the place
    // was removed.
    EXPECT_EQ(roles[0]->sceneId(-1), -1);
    EXPECT_EQ(roles[1]->sceneId(-1), 9);

    // A character placed in the park afterwards keeps its place at every later load.
    roles[2]->setSceneId(8);
    roles[2]->setNowIndex(1);
    // Changes to the objects reach the store only through this mark and the flush. Without them
    // the loads below would have no stored park place to spare.
    common::SavedLayouts::instance().markRolesDirty();
    common::SavedLayouts::instance().flush();
    load("korvel_mermaidpark");
    load("korvel_mermaidpark");
    // Reads the rows again from the store, so the next check covers the stored value and not just
    // the object changed above.
    common::SavedLayouts::instance().reloadRoles();
    EXPECT_EQ(common::SavedLayouts::instance().roles()[2]->sceneId(-1), 8);
    EXPECT_FALSE(zk::ST().isCommon());
}

TEST_F(DataConfigTest, ParkCleanupWithoutACharacterTableOnlyStoresItsMarker) {
    load("korvel_mermaidpark");
    zk::ST().setCommon(true);
    EXPECT_EQ(zk::ST().getNumber("KORVEL_FIRSET_ENTER_SCENE8_NEW"), 1);
    // The cleanup must not create an empty table where none was stored.
    EXPECT_EQ(zk::ST().getTableText(common::SavedLayouts::kRoleTableKey), std::nullopt);
    zk::ST().setCommon(false);
}

TEST_F(DataConfigTest, ParkCleanupTakesTablesAsDataOnly) {
    // The rows may also sit in an object under names instead of in an array. The girl's nowIndex
    // of 2 shows that sceneId alone decides the match.
    nlohmann::json map = {{"girl", {{"node", "R_girl"}, {"sceneId", 8}, {"nowIndex", 2}}},
                          {"boy", {{"node", "R_boy"}, {"sceneId", "8"}}}};
    EXPECT_TRUE(korvel_mermaidpark::DataConfigPark::clearParkPlaces(map));
    EXPECT_FALSE(map["girl"].contains("sceneId"));
    EXPECT_FALSE(map["girl"].contains("nowIndex"));
    // A text "8" is not the park's id.
    EXPECT_EQ(map["boy"]["sceneId"], "8");
    nlohmann::json notATable = "print('hello')";
    // A bare string holds no rows, so the call reports false and leaves the text as it was.
    EXPECT_FALSE(korvel_mermaidpark::DataConfigPark::clearParkPlaces(notATable));
    EXPECT_EQ(notATable, "print('hello')");
}

TEST_F(DataConfigTest, EveryBootstrapMakesANewGame) {
    for (const std::string& package : startup::PackageRegistry::packageNames()) {
        SCOPED_TRACE(package);
        auto before = zk::GameBase::current();
        load(package);
        auto game = zk::GameBase::current();
        ASSERT_TRUE(game);
        // Compares identity, not content: a load must put a new game object in place of the one
        // that was current before it.
        EXPECT_NE(game, before);
        EXPECT_EQ(game->TAG(), "game");
    }
}

TEST_F(DataConfigTest, TheDiyRoomBootstrapInstallsTheRoomPlacement) {
    bool oldPlacementUsed = false;
    common::ZimoTool::instance().installPlacement(
        [&](common::DynamicNode*, engine::Node*, const common::PlaceParams&) -> common::DynamicNode* {
            oldPlacementUsed = true;
            return nullptr;
        },
        [&](common::DynamicNode*, const common::PlaceParams&, bool) -> std::optional<double> {
            oldPlacementUsed = true;
            return 1.0;
        });
    load("korvel_diyroom");
    // The room's placement answers a missing node with nothing, and the old one is gone.
    EXPECT_EQ(common::ZimoTool::instance().placeNodeToFloor(nullptr, {}, false), std::nullopt);
    EXPECT_EQ(common::ZimoTool::instance().placeNode(nullptr, nullptr, {}), nullptr);
    EXPECT_FALSE(oldPlacementUsed);
}

}  // namespace
