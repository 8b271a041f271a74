#pragma once

namespace korvel_home {

// Gives the engine's picture-size table the shared rows and the home's own
// (res/pictures/korvel_home.json, compiled in), so that the home's pictures that do not
// ship are placeholders of their working sizes. Safe to call more than once.
void registerHomePictureSizes();

}  // namespace korvel_home
