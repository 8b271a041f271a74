#pragma once

#include <string_view>

namespace korvel_mall::beautyroom {

// The salon's starting layout (a JSON array of layout records in the strip's unscaled
// units, like the other shops'): Config.json, compiled into the program.
std::string_view configJson();

}  // namespace korvel_mall::beautyroom
