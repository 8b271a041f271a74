#pragma once

namespace korvel_garage {

// The garage package's bootstrap, run each time the package is loaded: a new global
// `game` (TAG "game"), then the package's data-config.
void game_init();

// Registers the package and its scene "Garage" with the host's package registry.
void registerPackage();

}  // namespace korvel_garage
