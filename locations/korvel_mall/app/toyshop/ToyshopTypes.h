#pragma once

namespace korvel_mall::toyshop {

constexpr const char* kSceneFolder = "korvel_mall/toyshop";

// The toy shop's pieces, its picture sizes and its main layer in the scene shell.
void registerToyshop();

}  // namespace korvel_mall::toyshop
