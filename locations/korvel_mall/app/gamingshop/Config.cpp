#include "locations/korvel_mall/app/gamingshop/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_mall_gamingshop_config_json();

namespace korvel_mall::gamingshop {

std::string_view configJson() { return korvel_mall_gamingshop_config_json(); }

}  // namespace korvel_mall::gamingshop
