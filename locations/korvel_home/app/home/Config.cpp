#include "locations/korvel_home/app/home/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_home_config_json();

namespace korvel_home {

std::string_view configJson() { return korvel_home_config_json(); }

}  // namespace korvel_home
