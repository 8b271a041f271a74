/*
 * Writes starting values and layout tables into the store that zk::ST() returns: seeding looks
 * before it writes, registration does not.
 */
#include "startup/StoreDefaults.h"

#include <cctype>

#include "engine/Log.h"
#include "zk/store/Store.h"

namespace startup {

void StoreDefaults::seedNumber(std::string_view key, double value) {
    if (!zk::ST().getNumber(key)) zk::ST().setNumber(key, value);
}

void StoreDefaults::seedTable(std::string_view key, const nlohmann::json& table) {
    if (!zk::ST().getTable(key)) zk::ST().setTable(key, table);
}

std::string StoreDefaults::layoutKey(const std::string& locationName) {
    std::string upper = locationName;
    // toupper is undefined for negative values, so each char goes through unsigned char first;
    // "home" gives "KORVEL_HOME_CONFIG".
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "KORVEL_" + upper + "_CONFIG";
}

void StoreDefaults::registerLayout(const std::string& locationName, std::string_view tableJson) {
    // With exceptions off, malformed text parses to a discarded value, which is not an array
    // either, so one check covers both.
    nlohmann::json table = nlohmann::json::parse(tableJson, nullptr, false);
    if (!table.is_array()) {
        engine::Log::error("the layout table of " + locationName + " is not a list; " + layoutKey(locationName) +
                           " is left as it is");
        return;
    }
    zk::ST().setTable(layoutKey(locationName), table);
}

}  // namespace startup
