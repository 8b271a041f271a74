#pragma once

namespace korvel_mermaidpark {

// The park package's bootstrap, run each time the package is loaded: a new global
// `game` (TAG "game"), then the package's data-config.
void game_init();

// Registers the package and its scene "Park" with the host's package registry.
void registerPackage();

}  // namespace korvel_mermaidpark
