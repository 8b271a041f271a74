/*
 * Checks the conversion between JSON tables and the text they are stored as. Encoding marks a
 * table with integer keys by an "@int" tag and escapes a caller's own key of that name; decoding
 * takes both away again, so a table survives the round trip. Values that nest too deep or hold
 * invalid UTF-8 are refused, and broken text decodes to nothing. A separate decoder for damaged
 * lists saves the records that are complete before the damage.
 */
#include "zk/store/TableText.h"

#include <vector>

#include <gtest/gtest.h>

#include "zk/store/LogCapture.h"

namespace zk {
namespace {

using nlohmann::json;

struct RoundTripCase {
    const char* name;
    json table;
};

class TableTextRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(TableTextRoundTrip, DecodesToTheSameTable) {
    const json& table = GetParam().table;
    // Encoding and decoding both return an optional, so a refusal is caught by its own assertion
    // before the tables are compared.
    std::optional<std::string> text = TableText::encode(table);
    ASSERT_TRUE(text);
    std::optional<json> back = TableText::decode(*text);
    ASSERT_TRUE(back) << *text;
    EXPECT_EQ(*back, table) << *text;
}

// The cases aim at keys that a conversion could merge or rename. Keys "1", "2", "3" must stay an
// object rather than become a list, "01" and "+2" would lose their spelling if read as integers,
// and 9000000000 does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableTextRoundTrip,
    testing::Values(
        RoundTripCase{"EmptyObject", json::object()},
        RoundTripCase{"EmptyArray", json::array()},
        RoundTripCase{"DenseList", json::array({4, 7, 9})},
        RoundTripCase{"SparseSeats", json{{"1", {{"role", 3}}}, {"3", {{"role", 5}}}}},
        RoundTripCase{"DenseIntegerKeysStayAnObject", json{{"1", "a"}, {"2", "b"}, {"3", "c"}}},
        RoundTripCase{"ZeroAndNegativeKeys", json{{"0", 1}, {"-4", 2}, {"9000000000", 3}}},
        RoundTripCase{"NonCanonicalKeysAreText", json{{"01", 1}, {"+2", 2}, {"-0", 3}, {"1.5", 4}}},
        RoundTripCase{"MixedKeys", json{{"1", 1}, {"name", "x"}}},
        RoundTripCase{"KeysThatLookLikeTheTag", json{{"@int", true}, {"@@x", 1}, {"@", 2}, {"5", 3}}},
        RoundTripCase{"NestedSparseInsideLists",
                      json::array({json{{"2", json{{"7", json::array({1.5, "s", nullptr, false})}}}}, json::object()})},
        RoundTripCase{"NumbersKeepTheirType", json{{"i", 3}, {"f", 3.0}, {"big", 1e300}, {"neg", -0.125}}}),
    [](const testing::TestParamInfo<RoundTripCase>& param) { return std::string(param.param.name); });

// The text is parsed before it is compared, so spacing and key order do not matter. A list gets no
// tag, while {"1":10,"3":30} gains "@int":true.
TEST(TableText, DenseListsAreArraysAndIntegerKeyedTablesAreTagged) {
    EXPECT_EQ(json::parse(*TableText::encode(json::array({1, 2}))), json::array({1, 2}));
    EXPECT_EQ(json::parse(*TableText::encode(json{{"1", 10}, {"3", 30}})),
              (json{{"@int", true}, {"1", 10}, {"3", 30}}));
    // A caller's own "@int" key cannot pass for the tag.
    EXPECT_EQ(json::parse(*TableText::encode(json{{"@int", true}, {"a", 1}})), (json{{"@@int", true}, {"a", 1}}));
}

TEST(TableText, TextWrittenByAnotherWriterDecodes) {
    // What a Lua-like host writes for {[2] = {sceneId = 8}, [5] = {}}.
    std::optional<json> table = TableText::decode(R"({"@int":true,"2":{"sceneId":8},"5":{}})");
    ASSERT_TRUE(table);
    // The tag is gone from the decoded table, and the unused index 1 is not filled in.
    EXPECT_EQ(*table, (json{{"2", {{"sceneId", 8}}}, {"5", json::object()}}));
    EXPECT_FALSE(table->contains("1"));
}

// The samples include empty text, an unclosed brace, a trailing comma, Lua source, a missing comma
// and a literal cut short.
TEST(TableText, TextThatIsNotJsonGivesNothing) {
    for (const char* text : {"", "{", "{\"a\":1,}", "return {1, 2}", "[1 2]", "nul"}) {
        EXPECT_FALSE(TableText::decode(text)) << text;
    }
}

// The bytes ff and fe occur nowhere in valid UTF-8.
TEST(TableText, StringThatIsNotUtf8CannotBeWritten) {
    EXPECT_FALSE(TableText::encode(json{{"name", std::string("\xff\xfe")}}));
}

// A value of arrays nested `depth` deep around a number, built without recursion.
json nestedArrays(std::size_t depth) {
    // Works from the inside out: depth 0 gives 1 and depth 2 gives [[1]]. Each turn moves the
    // value into its new outer array, since copying it would recurse through all the levels built
    // so far.
    json value = 1;
    for (std::size_t i = 0; i < depth; ++i) {
        json outer = json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// Shallow values, which are told apart without a walk of their own, count as deep as they nest.
TEST(TableText, ShallowValuesAreAsDeepAsTheyNest) {
    struct Case {
        json value;
        std::size_t levels;
        bool deeper;
    };
    // A number or string has depth 0 and an empty array or object has depth 1. The value json{1,
    // json{2}} is [1,[2]], so it is deeper than 1 level but not deeper than 2.
    const std::vector<Case> cases = {
        {json(1), 0, false},
        {json("text"), 0, false},
        {json::array(), 0, true},
        {json::array(), 1, false},
        {json{1, 2}, 1, false},
        {json{1, json{2}}, 1, true},
        {json{1, json{2}}, 2, false},
        {json{{"a", json::object()}}, 1, true},
        {json{{"a", 1}}, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableText::deeperThan(c.value, c.levels), c.deeper) << c.value.dump() << " " << c.levels;
}

TEST(TableText, NestingIsWrittenUpToTheLimitAndRefusedPastItWithOneLine) {
    // This value has exactly kMaxDepth levels. Its front element has one fewer, and the object
    // around it below adds that level back, so the encoded table sits right at the limit.
    const json deepest = nestedArrays(TableText::kMaxDepth);
    std::optional<std::string> text = TableText::encode(json{{"deep", deepest.front()}});
    ASSERT_TRUE(text);
    EXPECT_EQ(TableText::decode(*text), (json{{"deep", deepest.front()}}));
    EXPECT_FALSE(TableText::deeperThan(deepest, TableText::kMaxDepth));
    EXPECT_TRUE(TableText::deeperThan(deepest, TableText::kMaxDepth - 1));

    // The object adds one more level to each of these depths. The large ones require encode to
    // refuse without recursing through the whole value, and with a single warning rather than one
    // per level.
    for (std::size_t depth : {TableText::kMaxDepth + 1, std::size_t{40000}, std::size_t{100000}}) {
        // Moved in, never copied: a copy would recurse as deep as the value nests.
        json table = json::object();
        table["params"] = nestedArrays(depth);
        test::LogCapture log;
        EXPECT_FALSE(TableText::encode(table)) << depth;
        EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u) << depth;
        EXPECT_TRUE(TableText::deeperThan(table, TableText::kMaxDepth));
    }
}

// An empty array in entries means that a list was begun but no record in it was complete; nullopt
// means that the text does not begin a list at all.
struct LeadingCase {
    const char* name;
    std::string text;
    std::optional<json> entries;
};

class TableTextLeading : public testing::TestWithParam<LeadingCase> {};

TEST_P(TableTextLeading, KeepsTheEntriesCompleteBeforeTheDamage) {
    EXPECT_EQ(TableText::decodeLeading(GetParam().text), GetParam().entries);
}

// The closing bracket of the list is left off so that each case can end the text in its own way.
// Dropping the last six characters cuts inside the name "D_a", which leaves the second record
// incomplete.
const std::string kTwoRecords = R"([{"node":"S_bed","params":{"@int":true,"1":2}},{"node":"D_toy","child":[{"node":"D_a"}]})";

// A record is kept whole or not at all: a cut inside a child drops its parent too, even though the
// parent's own node was complete. 1e999 is beyond the range of a double and NaN is not JSON, so
// either one ends the list before the record that holds it.
INSTANTIATE_TEST_SUITE_P(
    Texts, TableTextLeading,
    testing::Values(
        LeadingCase{"Whole", kTwoRecords + "]",
                    json::array({{{"node", "S_bed"}, {"params", {{"1", 2}}}},
                                 {{"node", "D_toy"}, {"child", json::array({{{"node", "D_a"}}})}}})},
        LeadingCase{"CutInsideTheThirdRecord", kTwoRecords + R"(,{"node":"D_cup","params":{"posi)",
                    json::array({{{"node", "S_bed"}, {"params", {{"1", 2}}}},
                                 {{"node", "D_toy"}, {"child", json::array({{{"node", "D_a"}}})}}})},
        LeadingCase{"CutInsideAChildOfTheSecond", kTwoRecords.substr(0, kTwoRecords.size() - 6),
                    json::array({{{"node", "S_bed"}, {"params", {{"1", 2}}}}})},
        LeadingCase{"NumberTooLargeInTheSecond", R"([{"node":"S_bed"},{"node":"D_toy","params":{"z":1e999}}])",
                    json::array({{{"node", "S_bed"}}})},
        LeadingCase{"NotANumberInTheFirst", R"([{"node":"S_bed","params":{"z":NaN}}])", json::array()},
        LeadingCase{"NothingAfterTheBracket", "[", json::array()},
        LeadingCase{"NotAList", R"({"node":"S_bed")", std::nullopt},
        LeadingCase{"Garbage", "\x01\x02garbage", std::nullopt},
        LeadingCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<LeadingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zk
