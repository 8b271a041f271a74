#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Random.h"

namespace zk {

// Table helpers (`T.shuffle`, `T.random`, `T.removeOrder`, `T.containsValue`,
// `T.isNotEmpty`, joining and deep copies), on std::vector for typed lists and on
// nlohmann::json for tables of anything. Chance comes from engine::Random.
class T {
public:
    // Shuffles in place; every order equally likely.
    template <class V>
    static void shuffle(std::vector<V>& list) {
        shuffleInPlace(list);
    }
    // Shuffles a JSON array in place; anything else is left as it is.
    static void shuffle(nlohmann::json& list);

    // A random element; nothing for an empty list.
    template <class V>
    static std::optional<V> random(const std::vector<V>& list) {
        if (list.empty()) return std::nullopt;
        return list[pickIndex(list.size())];
    }
    // A random element of a JSON array; null for an empty array or a non-array.
    static nlohmann::json random(const nlohmann::json& list);

    // Removes the first element equal to value, keeping the order of the rest. True
    // when one was removed.
    template <class V, class U>
    static bool removeOrder(std::vector<V>& list, const U& value) {
        auto it = std::find(list.begin(), list.end(), value);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    static bool removeOrder(nlohmann::json& list, const nlohmann::json& value);

    template <class V, class U>
    static bool containsValue(const std::vector<V>& list, const U& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    // Among the values of an array or an object; false for anything else.
    static bool containsValue(const nlohmann::json& table, const nlohmann::json& value);

    template <class V>
    static bool isNotEmpty(const std::vector<V>& list) {
        return !list.empty();
    }
    // True for an array or object with at least one entry; false for null, an empty
    // table and anything that is not a table.
    static bool isNotEmpty(const nlohmann::json& table);

    // A new list: a's elements, then b's.
    template <class V>
    static std::vector<V> join(const std::vector<V>& a, const std::vector<V>& b) {
        std::vector<V> out;
        out.reserve(a.size() + b.size());
        out.insert(out.end(), a.begin(), a.end());
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }
    // A new array of a's elements then b's; a non-array side counts as empty.
    static nlohmann::json join(const nlohmann::json& a, const nlohmann::json& b);

    // A deep copy: nothing in it is shared with the original (catalogue rows are copied
    // before a piece is built from them, so the piece may change its params freely).
    static nlohmann::json clone(const nlohmann::json& table) { return table; }

private:
    // A random index below size (size > 0).
    static std::size_t pickIndex(std::size_t size) {
        return static_cast<std::size_t>(engine::Random::instance().integer(0, static_cast<long long>(size) - 1));
    }
    // Fisher-Yates over anything with size() and operator[].
    template <class List>
    static void shuffleInPlace(List& list) {
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[pickIndex(i)]);
    }
};

}  // namespace zk
