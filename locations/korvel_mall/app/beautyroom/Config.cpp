#include "locations/korvel_mall/app/beautyroom/Config.h"

// Defined by the build from Config.json (see the package's CMakeLists.txt).
std::string_view korvel_mall_beautyroom_config_json();

namespace korvel_mall::beautyroom {

std::string_view configJson() { return korvel_mall_beautyroom_config_json(); }

}  // namespace korvel_mall::beautyroom
