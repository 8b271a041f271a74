#include "locations/korvel_mall/app/select/Configs.h"

#include <string_view>

#include <nlohmann/json.hpp>

// Defined by the build from the JSON tables (see this package's CMakeLists.txt).
std::string_view korvel_mall_select_config1_json();
std::string_view korvel_mall_select_config1christmas_json();

namespace korvel_mall {

std::vector<common::RecordPtr> Configs::table(int floor, bool christmas) {
    std::string_view text;
    if (floor == 1) text = christmas ? korvel_mall_select_config1christmas_json() : korvel_mall_select_config1_json();
    if (text.empty()) return {};
    const nlohmann::json json = nlohmann::json::parse(text);
    return common::Record::listFromJson(json, "hub floor " + std::to_string(floor) + " layout");
}

}  // namespace korvel_mall
