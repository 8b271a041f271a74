#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace common {
struct Record;
}

namespace korvel {

// What a script's `dump` line shows, as JSON.
class StateDump {
public:
    // "tree", "layout", "store" or "sounds".
    static nlohmann::ordered_json of(const std::string& what);

    // The live scene objects of the running location, in build order: type, record path
    // ("3/0": the first child of the fourth top-level record; "roles/2" for the character
    // table; null for an object whose record is not saved), screen box [x, y, w, h], z,
    // visible, opacity, and status where the record keeps one or it is not 0.
    static nlohmann::ordered_json tree();
    // The saved layout in use: its key and its records.
    static nlohmann::ordered_json layout();
    // Every stored value by namespace ("shared" for the shared one), then key. A value
    // nested deeper than the store's text form writes shows as kNotShown, with a warning.
    static nlohmann::ordered_json store();
    static constexpr const char* kNotShown = "(not shown: nested too deep)";
    // The sound log.
    static nlohmann::ordered_json sounds();
    // The record path of every record of the running location's saved layout and of the
    // character table, as tree() shows them; looked up by record, never walked in order.
    using Paths = std::unordered_map<const common::Record*, std::string>;
    static Paths recordPaths();
};

}  // namespace korvel
