#include "common/records/Record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zk/store/LogCapture.h"

namespace {

using nlohmann::json;

// A damaged record deep in a layout is named in its warning by its place, the type names
// down to it; the fields around a dropped one are kept, and the list is no longer exact.
TEST(RecordRead, DamageDeepInALayoutIsNamedByItsPlaceAndOnlyTheDamagedFieldsGo) {
    const std::string tooLong(common::Record::kMaxTextBytes + 1, 'x');
    json deep = json::array();
    for (int i = 0; i < common::Record::kMaxDepth + 1; ++i) deep = json::array({deep});
    json layout = json::array(
        {{{"node", "S_shelf"},
          {"params", {{"position", {1, 2}}}},
          {"child",
           {{{"node", "D_box"},
             {"params", {{"a", 1}, {"b", tooLong}, {"c", "kept"}, {"d", deep}, {"e", 2.5}}},
             {"sceneId", deep}}}}},
         {{"params", json::object()}},
         {{"node", "D_toy"}}});
    zk::test::LogCapture log;
    bool exact = true;
    std::vector<common::RecordPtr> records = common::Record::listFromJson(std::move(layout), "saved layout 7", exact);
    EXPECT_FALSE(exact);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[0]->child.size(), 1u);
    const common::Record& box = *records[0]->child[0];
    EXPECT_EQ(box.params, (json{{"a", 1}, {"c", "kept"}, {"e", 2.5}}));
    EXPECT_TRUE(box.params["e"].is_number_float());
    EXPECT_EQ(box.extra, json::object());
    EXPECT_EQ(records[1]->node, "D_toy");
    const std::vector<std::string> expected = {
        "saved layout 7/S_shelf/D_box: params \"b\" is a text of 65537 bytes, too long; it was dropped",
        "saved layout 7/S_shelf/D_box: params \"d\" is nested deeper than 64 levels; it was dropped",
        "saved layout 7/S_shelf/D_box: field \"sceneId\" is nested deeper than 64 levels; it was dropped",
        "saved layout 7: a layout record without a type name was skipped",
        "saved layout 7/D_toy: no params; the record keeps empty params",
    };
    EXPECT_EQ(log.lines(engine::LogLevel::Warning), expected);
}

// A list read whole, as written, is exact, and its records hold what it held, types too.
TEST(RecordRead, AListReadAsWrittenIsExact) {
    json layout = json::array({{{"node", "S_shelf"},
                                {"params", {{"n", 1u}, {"i", -1}, {"f", 1.0}}},
                                {"child", {{{"node", "D_ball"}, {"params", json::object()}}}},
                                {"sceneId", 3}}});
    const json copy = layout;
    bool exact = false;
    std::vector<common::RecordPtr> records = common::Record::listFromJson(std::move(layout), "layout", exact);
    EXPECT_TRUE(exact);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(common::Record::listToJson(records).dump(), copy.dump());
    EXPECT_TRUE(records[0]->params["n"].is_number_unsigned());
    EXPECT_TRUE(records[0]->params["i"].is_number_integer());
    EXPECT_TRUE(records[0]->params["f"].is_number_float());
}

}  // namespace
