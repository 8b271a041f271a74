#pragma once

namespace korvel {

// The location packages built into the program. Each registers its bootstrap and its
// scenes with the host's package registry; registering again changes nothing.
class PackageList {
public:
    static void registerAll();
};

}  // namespace korvel
