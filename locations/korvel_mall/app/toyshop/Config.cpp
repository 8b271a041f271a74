#include "locations/korvel_mall/app/toyshop/Config.h"

// Defined by the build from Config.json (see the package's CMakeLists.txt).
std::string_view korvel_mall_toyshop_config_json();

namespace korvel_mall::toyshop {

std::string_view configJson() { return korvel_mall_toyshop_config_json(); }

}  // namespace korvel_mall::toyshop
