#pragma once

#include <string_view>

namespace korvel_mall::supermarket {

// The supermarket's starting layouts (JSON arrays of layout records in the strip's
// unscaled units, like the home's): Config.json, and Configchristmas.json, used while
// Christmas is on. Compiled into
// the program.
std::string_view configJson();
std::string_view configChristmasJson();

}  // namespace korvel_mall::supermarket
