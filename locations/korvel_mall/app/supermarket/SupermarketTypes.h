#pragma once

namespace korvel_mall::supermarket {

constexpr const char* kSceneFolder = "korvel_mall/supermarket";

// The supermarket's display-only pieces, its picture sizes and its main layer in the
// scene shell.
void registerSupermarket();

}  // namespace korvel_mall::supermarket
