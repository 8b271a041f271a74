/*
 * Parses the garage layout from its JSON text and checks it in two steps. The first two tests read
 * the parsed table alone: its counts, its order and chosen parameters. The last test enters the
 * garage and matches the records of the running layout with the objects built from them. The
 * totals 35 and 163 appear in both steps, so a change to the layout has to be carried into both.
 */
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_garage/app/garage/Config.h"

namespace {

using garagetest::GarageTest;

const nlohmann::json& table() {
    // Parsed once, on the first call, and kept until the program ends, so the references and
    // pointers the tests take into it stay valid.
    static const nlohmann::json t = nlohmann::json::parse(korvel_garage::configJson());
    return t;
}

// A record counts as one plus everything below it, so a record with 13 childless children gives
// 14.
int count(const nlohmann::json& list) {
    int n = 0;
    for (const auto& r : list) n += 1 + (r.contains("child") ? count(r["child"]) : 0);
    return n;
}

// The first record of a type, depth first.
const nlohmann::json* find(const nlohmann::json& list, const std::string& node) {
    // A record is compared before its children are searched, so a holder wins over a match inside
    // it. The list is const, so "node" must exist in the records visited: operator[] cannot add a
    // key here.
    for (const auto& r : list) {
        if (r["node"] == node) return &r;
        if (r.contains("child"))
            if (const nlohmann::json* f = find(r["child"], node)) return f;
    }
    return nullptr;
}

TEST(GarageTable, HoldsItsRecordsInTableOrder) {
    const nlohmann::json& t = table();
    // Stops the test on a wrong size, because the loop below indexes up to 34.
    ASSERT_EQ(t.size(), 35u);
    EXPECT_EQ(count(t), 163);
    const char* order[] = {"S_rubbish_pipe", "S_normal", "S_normal", "S_normal", "S_rubbish_box", "D_vehicle_karting",
                           "S_door", "S_light", "S_crane", "S_wash_car_brush", "S_wash_gun", "S_wash_workstation",
                           "S_wash_shower", "S_wash_area", "S_wash_area_ground", "S_oiling_machine", "S_oiling_gun",
                           "S_normal2", "S_park_garage", "S_holeWall", "S_projectionl_cabinet", "S_tire_cabinet",
                           "S_monitor", "S_switch", "S_paint_stand", "S_skate_shelf", "S_spotlight", "S_spotlight",
                           "S_sjyc", "S_crane_console", "S_chair", "S_chair", "S_equip_library", "S_freezer", "S_door"};
    for (std::size_t i = 0; i < 35; ++i) EXPECT_EQ(t[i]["node"], order[i]) << i + 1;
    // Children per holder.
    struct Holder {
        std::size_t index;
        std::size_t children;
    };
    // Indices count from zero, while the failure text adds one. The direct children listed here
    // come to 73.
    for (const Holder hd : {Holder{5, 13}, Holder{18, 5}, Holder{19, 6}, Holder{20, 1}, Holder{21, 6}, Holder{24, 22},
                            Holder{25, 6}, Holder{32, 6}, Holder{33, 8}})
        EXPECT_EQ(t[hd.index]["child"].size(), hd.children) << hd.index + 1;
}

TEST(GarageTable, SpotRecordsCarryTheirKeys) {
    const nlohmann::json& t = table();
    // Whole objects are compared here, so an extra key fails as well as a wrong value. The checks
    // on single keys further down let other keys change.
    EXPECT_EQ(t[6]["params"], (nlohmann::json{{"position", {-212, 376}}, {"z", -9991}, {"k", 0.7}}));
    EXPECT_EQ(t[34]["params"], (nlohmann::json{{"position", {5273, 290}}, {"z", -9999}, {"tag", 2}, {"k", -0.8}}));
    EXPECT_EQ(t[26]["params"]["isFlipX"], true);
    EXPECT_EQ(t[18]["params"]["curParkCarInfo"], (nlohmann::json{1, 1, 1, 1}));
    EXPECT_EQ(t[1]["params"]["contentSize"], (nlohmann::json{450, 600}));
    // The top-level order has no truck, so it has to be searched for among the children.
    const nlohmann::json* truck = find(t, "D_vehicle_truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ((*truck)["params"]["brokenInfoList"], (nlohmann::json{1, 2}));
    EXPECT_EQ((*truck)["params"]["parkAreaId"], 3);
    EXPECT_EQ((*truck)["child"].size(), 12u);  // filler, two tyres, nine bubble nodes
    const nlohmann::json* sports = find(t, "D_vehicle_sportscar");
    ASSERT_NE(sports, nullptr);
    EXPECT_EQ((*sports)["params"]["sizeX"], -1);
    EXPECT_EQ((*sports)["child"][1]["params"]["isFlipX"], true);
    EXPECT_EQ((*sports)["child"][5]["params"]["hasDirty"], false);
    const nlohmann::json* excavator = find(t, "D_vehicle_excavator");
    ASSERT_NE(excavator, nullptr);
    const nlohmann::json& dipper = (*excavator)["child"][1];  // after its tyre
    EXPECT_EQ(dipper["params"]["parentName"], "_dipper");
    EXPECT_EQ(dipper["params"]["dirtyInfo"]["pos"], (nlohmann::json{104.75, 81.61}));
    const nlohmann::json* box = find(t, "D_nail_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ((*box)["child"][3]["params"], (nlohmann::json{{"position", {61, 45}}, {"types", 4}, {"angle", 18}}));
    EXPECT_EQ(t[32]["child"][4]["node"], "D_aerocraft");
    EXPECT_EQ(t[32]["child"][4]["params"]["tblIndex"], 202);
}

TEST_F(GarageTest, EveryRecordOfTheLayoutIsBuiltWithoutAnError) {
    h.enter("Garage");
    EXPECT_EQ(h.root()->_myInfo->child.size(), 35u);
    std::set<const common::Record*> records;
    // A std::function lets the lambda call itself. The root's own record is not inserted, which
    // keeps the total comparable with count().
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        for (const auto& c : r->child) {
            records.insert(c.get());
            walk(c);
        }
    };
    walk(h.root()->_myInfo);
    EXPECT_EQ(records.size(), 163u);
    std::size_t built = 0;
    // Objects are matched by the address of their record, so those built from a record outside the
    // layout are not counted.
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (records.count(o->_myInfo.get())) ++built;
    EXPECT_EQ(built, 163u);
    EXPECT_TRUE(h.errors.empty()) << (h.errors.empty() ? "" : h.errors.front());
}

}  // namespace
