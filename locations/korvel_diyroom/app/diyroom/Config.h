#pragma once

#include <string_view>

namespace korvel_diyroom {

// The DIY room's starting layout: what a first visit (or a reset) builds, as a JSON array
// of layout records ({"node": ..., "params": {...}, "child": [...]}, points as [x, y]
// in the holder's unscaled units). The package's data-config registers it in the store
// at every load. Empty until the location's layout is written.
//
// The text is compiled into the program; the view stays valid for the program's life.
std::string_view configJson();

}  // namespace korvel_diyroom
