#pragma once

namespace korvel_mall {

// The mall package's bootstrap, run each time the package is loaded: a new global
// `game` (TAG "game"), then the package's data-config.
void game_init();

// Registers the package and its seven scenes (hub, clothes shop, supermarket,
// restaurant, toy shop, arcade, beauty salon) with the host's package registry.
void registerPackage();

}  // namespace korvel_mall
