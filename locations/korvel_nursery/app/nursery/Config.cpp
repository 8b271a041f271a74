#include "locations/korvel_nursery/app/nursery/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_nursery_config_json();

namespace korvel_nursery {

std::string_view configJson() { return korvel_nursery_config_json(); }

}  // namespace korvel_nursery
