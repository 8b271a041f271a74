#pragma once

namespace korvel_diyroom {

// The DIY room package's bootstrap, run each time the package is loaded: a new global
// `game` (TAG "game"), the package's data-config, then the room's floor placement is
// installed into the scene tool for the rest of the run. (The scene tool uses the same
// two placement operations from start-up on; installing them here keeps the package's
// promise whatever was installed before.)
void game_init();

// Registers the package and its scene "diyroom" with the host's package registry.
void registerPackage();

}  // namespace korvel_diyroom
