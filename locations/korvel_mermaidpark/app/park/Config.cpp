#include "locations/korvel_mermaidpark/app/park/Config.h"

// Defined by the build from Config.json (see this package's CMakeLists.txt).
std::string_view korvel_mermaidpark_config_json();

namespace korvel_mermaidpark {

std::string_view configJson() { return korvel_mermaidpark_config_json(); }

}  // namespace korvel_mermaidpark
