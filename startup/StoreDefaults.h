#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace startup {

// The writes of the packages' data-configs, in the store's namespace in force.
//
// Seeding: a default is written only when the store has no value of that kind under the
// key; a stored 0 or an empty table is a value and stays.
// Layout registration: a location's shipped layout table is stored under
// "KORVEL_" + the location name in capitals + "_CONFIG" at every call, replacing what
// stood there.
class StoreDefaults {
public:
    static void seedNumber(std::string_view key, double value);
    static void seedTable(std::string_view key, const nlohmann::json& table);

    static std::string layoutKey(const std::string& locationName);
    // tableJson is the layout table's JSON text (a list of records); text that is not a
    // list is logged and nothing is stored.
    static void registerLayout(const std::string& locationName, std::string_view tableJson);
};

}  // namespace startup
