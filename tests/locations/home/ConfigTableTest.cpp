// Checks the home's starting layout table: its shape, the number of records of
// each type and with each parameter, and a set of records given in full.

#include "locations/korvel_home/app/home/Config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// One record of the table, with its nesting level (1 = top level).
struct FlatRecord {
    // Points into the parsed table and owns nothing, so it is valid only as long as the table is
    // neither changed nor parsed again.
    const json* record;
    int depth;
};

// The table is parsed once for the whole suite and shared by the tests through static members.
// They must only read it, since a change made by one test would be seen by those after it.
class ConfigTableTest : public ::testing::Test {
protected:
    // With exceptions off, broken text gives a discarded value that is not an array. The flat list
    // then stays empty and SetUp reports the failure, so no test goes on to read a broken table.
    static void SetUpTestSuite() {
        table_ = json::parse(korvel_home::configJson(), nullptr, /*allow_exceptions=*/false);
        flat_.clear();
        if (table_.is_array()) flatten(table_, 1);
    }

    // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can take for
    // granted that the table is an array.
    void SetUp() override { ASSERT_TRUE(table_.is_array()) << "the layout text is not a JSON array"; }

    // Walks depth first and puts a record before its children, so the list keeps the order of the
    // text. Top-level records get depth 1 and their children 2; an empty child list adds nothing.
    static void flatten(const json& records, int depth) {
        for (const json& r : records) {
            flat_.push_back({&r, depth});
            if (r.contains("child")) flatten(r["child"], depth + 1);
        }
    }

    // The record reached by following list indices from the top level.
    static const json& at(const std::vector<int>& path) {
        // The path needs at least one index, the one into the top level. For {10, 0, 4} the steps
        // are record 10, its child 0, and that one's child 4. An index out of range, or a record
        // without children, throws and fails the test instead of giving a wrong record.
        const json* r = &table_.at(static_cast<size_t>(path.front()));
        for (size_t i = 1; i < path.size(); ++i) r = &r->at("child").at(static_cast<size_t>(path[i]));
        return *r;
    }

    // Counts records at all depths, not just the top level, and looks at their params alone. The
    // value does not matter: a key set to 0 or false counts as well.
    static int countWithKey(const std::string& key) {
        int n = 0;
        for (const FlatRecord& f : flat_) n += f.record->at("params").contains(key) ? 1 : 0;
        return n;
    }

    static json table_;
    static std::vector<FlatRecord> flat_;
};

// Static members need this definition outside the class; they are filled in SetUpTestSuite.
json ConfigTableTest::table_;
std::vector<FlatRecord> ConfigTableTest::flat_;

TEST_F(ConfigTableTest, RecordsHaveTheRecordFormAndPointsAreNumberPairs) {
    const std::vector<std::string> pointKeys = {"position", "openPos", "otherPos", "anchor"};
    // The form is checked with fatal assertions where the following lines rely on it: params must
    // be an object before the point keys are looked up in it.
    for (const FlatRecord& f : flat_) {
        const json& r = *f.record;
        ASSERT_TRUE(r.is_object());
        ASSERT_TRUE(r.contains("node") && r["node"].is_string()) << r.dump();
        ASSERT_TRUE(r.contains("params") && r["params"].is_object()) << r.dump();
        for (const auto& item : r.items()) {
            const std::string& key = item.key();
            // A closed set of fields, so a misspelt one such as "childs" is reported here and not
            // silently left out of the walk.
            EXPECT_TRUE(key == "node" || key == "params" || key == "child") << "unexpected field " << key;
        }
        if (r.contains("child")) {
            EXPECT_TRUE(r["child"].is_array()) << r.dump();
        }
        for (const std::string& k : pointKeys) {
            // The lookup below is on a constant JSON value, where asking for a missing key is not
            // allowed, so absent keys are skipped first.
            if (!r["params"].contains(k)) continue;
            const json& p = r["params"][k];
            // The order of the conditions matters: the two elements are read only after the value
            // is known to be an array of two.
            ASSERT_TRUE(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                << r["node"] << " " << k << " = " << p.dump();
        }
    }
}

// Top-level and total counts together fix the nesting: 228 - 50 = 178 records lie inside others. A
// record moved to another level changes a number here even if its content stays the same.
TEST_F(ConfigTableTest, ShapeOfTheTable) {
    EXPECT_EQ(table_.size(), 50u);
    EXPECT_EQ(flat_.size(), 228u);

    int withChild = 0, emptyChild = 0, maxDepth = 0;
    for (const FlatRecord& f : flat_) {
        if (f.record->contains("child")) {
            ++withChild;
            // A list that is present but empty counts in both numbers; the second bathroom shelf
            // in SpotRecords is that one case.
            if (f.record->at("child").empty()) ++emptyChild;
        }
        // The depth of 4 is reached, for example, by the first utensil: counter, worktop, rack,
        // utensil.
        maxDepth = std::max(maxDepth, f.depth);
    }
    EXPECT_EQ(withChild, 51);
    EXPECT_EQ(emptyChild, 1);
    EXPECT_EQ(maxDepth, 4);

    int topWithZ = 0;
    // Counts the top level alone. The count of 105 for "z" in NumberOfRecordsCarryingEachKey
    // covers all levels, so the other 81 belong to nested records.
    for (const json& r : table_) topWithZ += r["params"].contains("z") ? 1 : 0;
    EXPECT_EQ(topWithZ, 24);
}

TEST_F(ConfigTableTest, NodeTypesAndTheirRecordCounts) {
    // Every type of the table with its number of records.
    const std::map<std::string, int> expected = {
        {"S_adScreen", 1}, {"S_bathroom_sink", 1}, {"S_bathswitch", 2}, {"S_bathtub", 1},
        {"S_cabinet_door", 8}, {"S_carpet", 1}, {"S_carton", 1}, {"S_ceiling_light", 4},
        {"S_chair", 2}, {"S_closet", 1}, {"S_desk", 1}, {"S_drawer", 4}, {"S_dustbin", 2},
        {"S_flower_shelf", 1}, {"S_grass1", 2}, {"S_hamster_area", 1}, {"S_hamster_nest", 1},
        {"S_hanger", 3}, {"S_hangplant", 1}, {"S_home_door", 1}, {"S_kitchen_cabinet", 1},
        {"S_kitchen_cabinet2", 1}, {"S_kitchen_cabinet2_door", 2}, {"S_kitchen_shelf", 1},
        {"S_kitchen_window", 1}, {"S_livingroom_desk", 1}, {"S_livingroom_window", 1}, {"S_oven", 1},
        {"S_oven_door", 1}, {"S_pennant", 1}, {"S_picture", 3}, {"S_rabbit_area", 1},
        {"S_rabbit_nest", 1}, {"S_refrigerator", 1}, {"S_refrigerator_door", 2}, {"S_roller", 1},
        {"S_roomBed", 1}, {"S_safeBox", 1}, {"S_safeBox_door", 1}, {"S_safeBox_door2", 2},
        {"S_sink", 1}, {"S_sofa", 1}, {"S_sofa2", 1}, {"S_tvCabinet", 1}, {"S_worktop", 1},
        // Piece types supplied by the host.
        {"S_bedclothes", 2}, {"S_clock", 1}, {"S_column", 1}, {"S_column1", 2}, {"S_drawBorad", 1},
        {"S_drawPaper", 1}, {"S_floorLamp", 1}, {"S_mirror2", 1}, {"S_office_chair", 1}, {"S_step", 1},
        {"S_stool", 1}, {"S_stool_btn", 1}, {"S_tap", 1}, {"S_tap2", 2},
        // Item types.
        {"D_basket", 2}, {"D_bathball", 1}, {"D_bathsalt", 3}, {"D_bottle", 1}, {"D_brush_glass", 1},
        {"D_clean_tool", 1}, {"D_cleanproduct", 1}, {"D_clothes", 8}, {"D_cover", 1}, {"D_cup", 4},
        {"D_diamond", 6}, {"D_duster", 4}, {"D_eraser", 1}, {"D_flower", 3}, {"D_food", 6},
        {"D_food2", 2}, {"D_foodEeg", 1}, {"D_foodFruit", 6}, {"D_foodRaw", 5}, {"D_foodcrust", 2},
        {"D_hair_props", 2}, {"D_hamster", 1}, {"D_hat", 1}, {"D_instruments", 1}, {"D_kettle", 1},
        {"D_key", 1}, {"D_kitchenware", 3}, {"D_magnet", 1}, {"D_mask_food", 4}, {"D_normal", 1},
        {"D_ornament", 3}, {"D_packaging", 4}, {"D_packingbox", 3}, {"D_paper", 1}, {"D_pen", 5},
        {"D_percussion", 1}, {"D_percussion_stick", 1}, {"D_photo", 2}, {"D_pillow", 2}, {"D_plant", 1},
        {"D_plant_pot", 5}, {"D_plate", 4}, {"D_pot", 2}, {"D_pout", 1}, {"D_rabbit", 1},
        {"D_rabbit_head", 1}, {"D_scissiors", 1}, {"D_seasioning", 7}, {"D_seed_bag", 4},
        {"D_shampoo_bottle", 3}, {"D_shampoo_towel", 1}, {"D_skate", 1}, {"D_tablelamp", 1},
        {"D_toothbrush", 1}, {"D_toothpaste", 1}, {"D_towel", 4}, {"D_toy", 5}, {"D_tvController", 1},
    };

    std::map<std::string, int> actual;
    // A type met for the first time starts at 0 in the map, so no type has to be listed
    // beforehand.
    for (const FlatRecord& f : flat_) ++actual[f.record->at("node").get<std::string>()];
    // Comparing whole maps catches a missing type, an extra one and a wrong count alike. A new
    // kind of record in the layout therefore needs a new entry above.
    EXPECT_EQ(actual, expected);

    int sTypes = 0, sRecords = 0, dTypes = 0, dRecords = 0, rRecords = 0;
    for (const auto& [node, n] : actual) {
        // rfind with position 0 can match at the start alone, so this tests for a prefix.
        if (node.rfind("S_", 0) == 0) { ++sTypes; sRecords += n; }
        if (node.rfind("D_", 0) == 0) { ++dTypes; dRecords += n; }
        if (node.rfind("R_", 0) == 0) rRecords += n;
    }
    // The totals close with each other: 59 + 58 = 117 types and 86 + 142 = 228 records. Since the
    // two prefixes account for everything, no type with another prefix can be in the table.
    EXPECT_EQ(actual.size(), 117u);
    EXPECT_EQ(sTypes, 59);
    EXPECT_EQ(sRecords, 86);
    EXPECT_EQ(dTypes, 58);
    EXPECT_EQ(dRecords, 142);
    EXPECT_EQ(rRecords, 0);
}

TEST_F(ConfigTableTest, NumberOfRecordsCarryingEachKey) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"position", 224}, {"tag", 142}, {"z", 105}, {"status", 23}, {"size", 23},
        {"imgName", 18}, {"imgNamePre", 11}, {"openPos", 10}, {"typeId", 5}, {"color", 5},
        {"colorId", 2}, {"signinGiftId", 3}, {"index", 4}, {"seedType", 3}, {"imgIndex", 3},
        {"specifiedType", 3}, {"dirtyId", 3}, {"dirtyAngle", 1}, {"imgName2", 1}, {"otherPos", 1},
        {"sceneName", 1}, {"anchor", 1}, {"imgTexture", 1}, {"name", 1}, {"notChangeStatus", 1},
        {"amplitude", 1}, {"isFilpX", 1}, {"notKitchenDoor", 1},
        // Keys the pieces add to their records at run time, never in the table.
        {"seatConfig", 0}, {"waterColor", 0}, {"isPlace", 0}, {"isNew", 0},
    };
    // The key is put in the message because the comparison by itself shows just two numbers. The
    // keys listed with 0 make sure that the starting layout holds no state that belongs to running
    // pieces.
    for (const auto& [key, n] : cases) EXPECT_EQ(countWithKey(key), n) << key;

    // Picture folders and prefixes of items, taken together.
    EXPECT_EQ(countWithKey("imgPre") + countWithKey("prePath") + countWithKey("preName") +
                  countWithKey("imgPath"),
              19);
}

TEST_F(ConfigTableTest, OnlyThePackagedFoodsLackAPositionAndCarryOnlyTheirTag) {
    const std::vector<std::vector<int>> packagedFoods = {
        {10, 7, 12, 0},  // rice in the rice bag
        {10, 7, 13, 0},  // noodles in the noodle bag
        {22, 1, 0},      // noodles in the first instant-noodle cup
        {22, 2, 0},      // noodles in the second instant-noodle cup
    };
    // Matched with the paths above by index, so the two lists must stay equally long and in the
    // same order.
    const std::vector<int> tags = {124, 144, 144, 144};
    for (size_t i = 0; i < packagedFoods.size(); ++i) {
        const json& food = at(packagedFoods[i]);
        EXPECT_EQ(food["node"], "D_food");
        // The whole object is compared, so any further key, a position included, would fail here.
        EXPECT_EQ(food["params"], json({{"tag", tags[i]}}));
        EXPECT_FALSE(food.contains("child"));
        // Dropping the last index gives the path of the parent: {22, 1, 0} becomes {22, 1}, the
        // cup that holds the noodles.
        std::vector<int> holder(packagedFoods[i].begin(), packagedFoods[i].end() - 1);
        EXPECT_EQ(at(holder)["node"], "D_packaging");
    }
    // With the four foods shown to have no position, a count of 224 means that every other record
    // has one.
    EXPECT_EQ(countWithKey("position"), 228 - 4);
}

// Looks at top-level records alone, because a child's position can lie outside these limits: the
// bottom bed drawer has a y of -57.6, below the lowest value here.
TEST_F(ConfigTableTest, TopLevelPositionsSpanTheStrip) {
    // Start values far outside the layout, so the first record replaces all four.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const json& r : table_) {
        // Can be read without asking for the key, since the four records without a position are
        // all nested.
        const json& p = r["params"]["position"];
        minX = std::min(minX, p[0].get<double>());
        maxX = std::max(maxX, p[0].get<double>());
        minY = std::min(minY, p[1].get<double>());
        maxY = std::max(maxY, p[1].get<double>());
    }
    // The front door gives the smallest x, the bathtub the largest, and the grass in front the
    // smallest y. The numbers are read and compared but not calculated with, so they can be
    // checked without a wider tolerance.
    EXPECT_DOUBLE_EQ(minX, 3.1);
    EXPECT_DOUBLE_EQ(maxX, 4875.8);
    EXPECT_DOUBLE_EQ(minY, -16.7);
    EXPECT_DOUBLE_EQ(maxY, 596.3);
}

TEST_F(ConfigTableTest, DoorsStartInTheirFamilyDefaultExceptTheThreeWithAStatus) {
    // Doors, screen and tub that start in their families' default states.
    const std::vector<std::string> noStatus = {"S_cabinet_door", "S_refrigerator_door", "S_oven_door",
                                               "S_safeBox_door", "S_safeBox_door2", "S_adScreen",
                                               "S_bathtub"};
    // The table has one S_home_door and two S_kitchen_cabinet2_door records, so a count of 3 means
    // that all of them carry a status.
    int doorsWithStatus = 0;
    for (const FlatRecord& f : flat_) {
        const std::string node = f.record->at("node");
        const bool hasStatus = f.record->at("params").contains("status");
        if (std::find(noStatus.begin(), noStatus.end(), node) != noStatus.end()) {
            // The type is added to the message because many records pass through this loop and a
            // bare true or false would not tell which one failed.
            EXPECT_FALSE(hasStatus) << node;
        }
        if ((node == "S_home_door" || node == "S_kitchen_cabinet2_door") && hasStatus) ++doorsWithStatus;
    }
    EXPECT_EQ(doorsWithStatus, 3);
}

// Records checked in full: the path of list indices from the top level, the
// type, the complete params and the number of children (-1: no child list).
struct SpotCase {
    const char* what;
    // Positions in the lists and not names, so a record inserted or removed earlier in the same
    // list shifts the paths of those after it, and the cases have to follow.
    std::vector<int> path;
    const char* node;
    // JSON text that is parsed before the comparison, so spaces, line breaks and the order of the
    // keys make no difference.
    const char* params;
    // Direct children only, without their own children. 0 is not the same as -1: it asks for a
    // list that is present and empty, as on the second bathroom shelf.
    int children;
};

TEST_F(ConfigTableTest, SpotRecords) {
    const std::vector<SpotCase> cases = {
        {"front door", {0}, "S_home_door",
         R"({"position": [3.1, 282.9], "z": -6000, "status": 1, "openPos": [-70, 128.5], "size": 1.03})", -1},
        {"bathtub", {49}, "S_bathtub", R"({"position": [4875.8, 20.2]})", 9},
        {"bathtub spout", {49, 0}, "S_tap2",
         R"({"position": [223.5, 149.4], "imgName": "home/static/bathtub/tap.png", "z": 1, "tag": 1})", -1},
        {"bath ball", {49, 4}, "D_bathball", R"({"position": [140.5, 88], "status": 2, "size": 1.1})", -1},
        {"last petal", {49, 8}, "D_mask_food",
         R"({"position": [200.9, 100.2], "index": 7, "imgName": "common/component/7_food1_3.png"})", -1},
        {"gift box in the yard, listed after the kitchen", {15}, "D_packingbox",
         R"({"position": [558, 234], "tag": 5, "signinGiftId": 6})", 1},
        {"rabbit in the gift box", {15, 0}, "D_rabbit", R"({"position": [558, 234]})", 1},
        {"ornament on the rabbit's head", {15, 0, 0, 0}, "D_ornament",
         R"({"position": [32, 20], "tag": 3, "z": 0})", -1},
        {"safe", {17}, "S_safeBox", R"({"position": [2219.5, 100.9], "z": -2903})", 10},
        {"safe's outer door", {17, 7}, "S_safeBox_door",
         R"({"position": [117.8, 102], "imgNamePre": "home/static/safebox/door/3_", "openPos": [152, 91],
             "isFilpX": true, "notKitchenDoor": true, "z": 900})", -1},
        {"safe's compartment door", {17, 8}, "S_safeBox_door2", R"({"position": [64, 313], "tag": 2})", -1},
        {"kitchen counter", {10}, "S_kitchen_cabinet", R"({"position": [1603, 229], "z": -2200})", 8},
        {"worktop", {10, 0}, "S_worktop", R"({"position": [104.3, 17.3], "z": 501})", 5},
        {"utensil rack", {10, 0, 4}, "S_kitchen_shelf", R"({"position": [86, 250], "z": 10})", 5},
        {"first utensil, four levels down", {10, 0, 4, 0}, "D_kitchenware",
         R"({"position": [20, 19.6], "tag": 1, "imgPre": "home/dynamic/kitchenware/"})", -1},
        {"pot lid", {10, 3, 2, 0}, "D_cover",
         R"({"position": [60.5, 25.5], "tag": 1, "z": 10000,
             "imgName": "home/dynamic/kitchenware/potcover.png"})", -1},
        {"tilted dirty plate", {10, 4, 2}, "D_plate",
         R"({"position": [80, 80], "imgPath": "home/dynamic/plate.png", "dirtyId": 1, "dirtyAngle": -20})", -1},
        {"right display-cabinet pane", {10, 7, 1}, "S_kitchen_cabinet2_door",
         R"({"position": [181.8, 19.3], "imgName": "home/static/kitchencabinet2/door2.png", "tag": 2,
             "status": 2, "z": 1000})", -1},
        {"lower refrigerator door", {8, 0}, "S_refrigerator_door",
         R"({"position": [-6.4, 56.2], "imgNamePre": "home/static/refrigerator/door1/", "z": 4999})", -1},
        {"upper refrigerator door", {8, 1}, "S_refrigerator_door",
         R"({"position": [-6.4, 204.6], "imgNamePre": "home/static/refrigerator/door2/", "z": 5000})", 2},
        {"bottom bed drawer", {30, 6}, "S_drawer", R"({"position": [538.4, -57.6], "tag": 4, "z": 300})", 1},
        {"toy box", {30, 14}, "D_basket",
         R"({"position": [336.9, 0], "tag": 24, "prePath": "home/dynamic/box2/", "notChangeStatus": true,
             "z": 1})", 6},
        {"hand mirror", {30, 5, 1}, "D_normal",
         R"({"position": [59, 22], "imgPath": "home/dynamic/mirror.png", "name": "beautyroommirror"})", -1},
        {"tissue under its box", {36, 0}, "D_paper", R"({"position": [49, -45.1], "tag": 10})", -1},
        {"first sofa pillow", {20, 0}, "D_pillow",
         R"({"position": [230.9, 154.4], "tag": 1, "sceneName": "home", "imgPath": "home/dynamic/pillow/",
             "anchor": [0.5, 1]})", -1},
        {"scissors", {4, 0}, "D_scissiors",
         R"({"position": [55, 68], "imgName": "common/scissors/1.png", "imgName2": "common/scissors/2.png",
             "otherPos": [29.08, 22.12], "z": 470})", -1},
        {"bathroom carpet", {34}, "S_carpet",
         R"({"position": [4421.8, 64.9], "z": -9999, "tag": 1, "amplitude": 0.1})", -1},
        {"first bathroom shelf", {40}, "S_column1", R"({"position": [4438.3, 425.5], "z": -9998, "tag": 1})", 3},
        {"second bathroom shelf, empty list", {41}, "S_column1",
         R"({"position": [4720.9, 383.6], "z": -9998, "tag": 2})", 0},
        {"one-seat sofa", {21}, "S_sofa2", R"({"position": [3112.1, 36.8], "tag": 4})", -1},
        {"bunk bed", {30}, "S_roomBed", R"({"position": [3952.1, 189.7], "z": -9991})", 15},
        {"grass in front", {2}, "S_grass1", R"({"position": [6, -16.7], "z": 1000, "typeId": 2, "tag": 1})", -1},
    };
    for (const SpotCase& c : cases) {
        // Adds the case's name to any failure in this round of the loop; without it the cases
        // could not be told apart.
        SCOPED_TRACE(c.what);
        const json& r = at(c.path);
        EXPECT_EQ(r["node"], c.node);
        // Compares the complete params, so a key missing from the table fails just as a surplus
        // one does.
        EXPECT_EQ(r["params"], json::parse(c.params));
        if (c.children < 0) {
            EXPECT_FALSE(r.contains("child"));
        } else {
            // Fatal because the next line reads the list and needs it to be there. A failure here
            // ends the test, and the cases after it are not checked.
            ASSERT_TRUE(r.contains("child"));
            EXPECT_EQ(r["child"].size(), static_cast<size_t>(c.children));
        }
    }
}

}  // namespace
