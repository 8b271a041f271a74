/*
 * Turns a floor number and the Christmas flag into that floor's layout records. The pair selects
 * one of eight JSON texts built into the program; each text is parsed on its first use and kept,
 * while the record list is made from it on every call.
 */
#include "locations/korvel_mall/app/select/Configs.h"

#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

// Defined by the build from the JSON tables (see this package's CMakeLists.txt).
std::string_view korvel_mall_select_config1_json();
std::string_view korvel_mall_select_config1christmas_json();
std::string_view korvel_mall_select_config2_json();
std::string_view korvel_mall_select_config2christmas_json();
std::string_view korvel_mall_select_config3_json();
std::string_view korvel_mall_select_config3christmas_json();
std::string_view korvel_mall_select_config4_json();
std::string_view korvel_mall_select_config4christmas_json();

namespace korvel_mall {

std::vector<common::RecordPtr> Configs::table(int floor, bool christmas) {
    std::string_view text;
    switch (floor) {
        case 1: text = christmas ? korvel_mall_select_config1christmas_json() : korvel_mall_select_config1_json(); break;
        case 2: text = christmas ? korvel_mall_select_config2christmas_json() : korvel_mall_select_config2_json(); break;
        case 3: text = christmas ? korvel_mall_select_config3christmas_json() : korvel_mall_select_config3_json(); break;
        case 4: text = christmas ? korvel_mall_select_config4christmas_json() : korvel_mall_select_config4_json(); break;
        default: break;
    }
    // An unknown floor leaves the text empty and has to stop here, because parsing empty text
    // throws.
    if (text.empty()) return {};
    // The keys are views, not copies, so the texts must live as long as this map.
    static std::map<std::string_view, nlohmann::json> parsed;
    auto it = parsed.find(text);
    if (it == parsed.end()) it = parsed.emplace(text, nlohmann::json::parse(text)).first;
    const nlohmann::json& json = it->second;
    // The label names the floor only: both tables of floor 2 read "hub floor 2 layout".
    return common::Record::listFromJson(json, "hub floor " + std::to_string(floor) + " layout");
}

}  // namespace korvel_mall
