#pragma once

#include <string_view>

namespace korvel_mall::toyshop {

// The toy shop's starting layout (a JSON array of layout records in the strip's unscaled
// units), compiled into the program from Config.json.
std::string_view configJson();

}  // namespace korvel_mall::toyshop
