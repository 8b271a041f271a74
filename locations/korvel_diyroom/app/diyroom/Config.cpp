#include "locations/korvel_diyroom/app/diyroom/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_diyroom_config_json();

namespace korvel_diyroom {

std::string_view configJson() { return korvel_diyroom_config_json(); }

}  // namespace korvel_diyroom
