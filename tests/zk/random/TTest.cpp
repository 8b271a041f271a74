/*
 * Runs the list helpers over both std::vector and JSON values, which have to agree on lists. The
 * JSON cases add what a vector cannot be: null, an object, a number or a text, for which a helper
 * does nothing or gives an empty answer. Shuffling and removal change the list passed in, whereas
 * joining and cloning are checked for the new value they return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "zk/core/ZkFixture.h"
#include "zk/random/T.h"

namespace zk {
namespace {

using json = nlohmann::json;
using TTest = test::ZkFixture;

TEST_F(TTest, ShuffleKeepsTheElementsAndReachesOtherOrders) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        T::shuffle(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
        orders.insert(list);
    }
    // Each round shuffles the result of the last. Of the 120 possible orders, 200 fair shuffles
    // reach about 97 on average, so 50 leaves a wide margin.
    EXPECT_GT(orders.size(), 50u);

    json table = {"a", "b", "c", "d"};
    std::set<std::string> firsts;
    for (int i = 0; i < 100; ++i) {
        T::shuffle(table);
        ASSERT_EQ(table.size(), 4u);
        firsts.insert(table[0].get<std::string>());
    }
    EXPECT_EQ(firsts.size(), 4u);
    // Braces around a pair that starts with a string build a JSON object, not a list, and
    // shuffling must leave it as it is.
    json notAList = {{"k", 1}};
    T::shuffle(notAList);
    EXPECT_EQ(notAList, (json{{"k", 1}}));
}

TEST_F(TTest, RandomPicksEveryElementAndNothingFromAnEmptyList) {
    std::set<int> picked;
    // The vector overload returns an optional; dereferencing it is valid here because the list has
    // elements.
    for (int i = 0; i < 200; ++i) picked.insert(*T::random(std::vector<int>{7, 8, 9}));
    EXPECT_EQ(picked, (std::set<int>{7, 8, 9}));
    EXPECT_FALSE(T::random(std::vector<int>{}).has_value());
    EXPECT_TRUE(T::random(json::array()).is_null());
    EXPECT_TRUE(T::random(json{{"k", 1}}).is_null());
    // json{5} is a list holding one element, so the draw can only give 5.
    EXPECT_EQ(T::random(json{5}), 5);
}

TEST_F(TTest, RemoveOrderTakesTheFirstMatchAndKeepsTheOrder) {
    std::vector<int> list = {4, 1, 4, 2};
    EXPECT_TRUE(T::removeOrder(list, 4));
    // Only the first 4 goes; the second keeps its place between 1 and 2.
    EXPECT_EQ(list, (std::vector<int>{1, 4, 2}));
    EXPECT_FALSE(T::removeOrder(list, 9));
    EXPECT_EQ(list, (std::vector<int>{1, 4, 2}));

    json table = {"x", "y", "x"};
    EXPECT_TRUE(T::removeOrder(table, "x"));
    EXPECT_EQ(table, (json{"y", "x"}));
    json object = {{"a", 1}};
    // The object does hold the value 1, but removal works on lists only, unlike containsValue,
    // which also looks through an object's values.
    EXPECT_FALSE(T::removeOrder(object, 1));
}

TEST_F(TTest, ContainsAndEmptinessOfTables) {
    struct Case {
        const char* name;
        json table;
        bool notEmpty;
        bool holds2;
    };
    // A bare 2 or "2" is no table: it counts as empty and holds nothing, even when it equals the
    // value looked for.
    const std::vector<Case> cases = {
        {"null", nullptr, false, false},
        {"empty list", json::array(), false, false},
        {"empty object", json::object(), false, false},
        {"list", {1, 2}, true, true},
        {"object", {{"k", 2}}, true, true},
        {"number", 2, false, false},
        {"text", "2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(T::isNotEmpty(c.table), c.notEmpty);
        EXPECT_EQ(T::containsValue(c.table, 2), c.holds2);
    }
    EXPECT_TRUE(T::containsValue(std::vector<std::string>{"a", "b"}, std::string("b")));
    EXPECT_FALSE(T::isNotEmpty(std::vector<int>{}));
}

TEST_F(TTest, JoinAndCloneMakeNewTables) {
    EXPECT_EQ(T::join(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(T::join(json{1}, json{2, 3}), (json{1, 2, 3}));
    // Null joins as if it were an empty list.
    EXPECT_EQ(T::join(nullptr, json{2}), (json{2}));

    json row = {{"params", {{"size", 1}, {"child", {1, 2}}}}};
    json copy = T::clone(row);
    // The change is made two levels down, where a shallow copy would still share the child list
    // with row.
    copy["params"]["child"].push_back(3);
    copy["params"]["size"] = 2;
    EXPECT_EQ(row, (json{{"params", {{"size", 1}, {"child", {1, 2}}}}}));
}

}  // namespace
}  // namespace zk
