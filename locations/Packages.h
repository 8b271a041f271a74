#pragma once

namespace locations {

// The one list of the game's location packages: registers each of them (its bootstrap
// and its scenes) with the host's package registry. The program calls it once, before
// start-up; the packages are static libraries, so registration is this explicit call
// and never a static initialiser.
class Packages {
public:
    static void registerAll();
};

}  // namespace locations
