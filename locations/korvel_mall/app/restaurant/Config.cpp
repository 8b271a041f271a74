#include "locations/korvel_mall/app/restaurant/Config.h"

// Defined by the build from Config.json and Configchristmas.json (see the package's
// CMakeLists.txt).
std::string_view korvel_mall_restaurant_config_json();
std::string_view korvel_mall_restaurant_configchristmas_json();

namespace korvel_mall::restaurant {

std::string_view configJson() { return korvel_mall_restaurant_config_json(); }
std::string_view configChristmasJson() { return korvel_mall_restaurant_configchristmas_json(); }

}  // namespace korvel_mall::restaurant
