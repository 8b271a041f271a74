/*
 * Applies the table helpers to JSON values, testing the value's type first, so a value of the
 * wrong kind gives null, false or an empty array, or is left alone.
 */
#include "zk/random/T.h"

namespace zk {

void T::shuffle(nlohmann::json& list) {
    if (list.is_array()) shuffleInPlace(list);
}

nlohmann::json T::random(const nlohmann::json& list) {
    if (!list.is_array() || list.empty()) return nullptr;
    return list[pickIndex(list.size())];
}

bool T::removeOrder(nlohmann::json& list, const nlohmann::json& value) {
    if (!list.is_array()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) {
            // Erasing moves the later elements down one place, so the index is not used again: [1,
            // 2, 1] without 1 becomes [2, 1].
            list.erase(i);
            return true;
        }
    }
    return false;
}

bool T::containsValue(const nlohmann::json& table, const nlohmann::json& value) {
    if (!table.is_array() && !table.is_object()) return false;
    // Iterating an object visits its values, so a key equal to value does not count.
    for (const auto& element : table)
        if (element == value) return true;
    return false;
}

bool T::isNotEmpty(const nlohmann::json& table) { return (table.is_array() || table.is_object()) && !table.empty(); }

nlohmann::json T::join(const nlohmann::json& a, const nlohmann::json& b) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto* side : {&a, &b})
        if (side->is_array())
            for (const auto& element : *side) out.push_back(element);
    return out;
}

}  // namespace zk
