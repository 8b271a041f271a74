#pragma once

namespace common {

// Gives the engine's picture-size table the rows of the shared pictures (res/pictures/
// shared.json, compiled in). Every package calls it before its pictures are built; safe
// to call more than once.
void registerSharedPictureSizes();

}  // namespace common
