#pragma once

namespace korvel_home {

// The home package's bootstrap, run each time the package is loaded: a new global
// `game` (TAG "game"), then the package's data-config.
void game_init();

// Registers the package (its bootstrap) and its scene "home" with the host's package
// registry. Called once at start-up by the program's package list.
void registerPackage();

}  // namespace korvel_home
