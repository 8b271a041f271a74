#include "locations/korvel_garage/app/garage/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_garage_config_json();

namespace korvel_garage {

std::string_view configJson() { return korvel_garage_config_json(); }

}  // namespace korvel_garage
