#include "locations/korvel_mall/app/supermarket/Config.h"

// Defined by the build from Config.json and Configchristmas.json (see the package's
// CMakeLists.txt).
std::string_view korvel_mall_supermarket_config_json();
std::string_view korvel_mall_supermarket_configchristmas_json();

namespace korvel_mall::supermarket {

std::string_view configJson() { return korvel_mall_supermarket_config_json(); }
std::string_view configChristmasJson() { return korvel_mall_supermarket_configchristmas_json(); }

}  // namespace korvel_mall::supermarket
