#pragma once

#include <string_view>

namespace korvel_mermaidpark {

// The park's starting layout: what a first visit (or a reset) builds, as a JSON array of
// layout records ({"node": ..., "params": {...}, "child": [...]}, points as [x, y] in
// the holder's unscaled units): the park's 76 pieces and items in table order with
// their children, then the pet items on the lawn. The text is compiled into the
// program; the view stays valid for the program's life.
std::string_view configJson();

}  // namespace korvel_mermaidpark
