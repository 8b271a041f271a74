#pragma once

namespace korvel {

// The location packages built into the program. Each registers its bootstrap and its
// scenes with the host's package registry, once: a package already there is left as
// it is, so sessions run one after another in a process register nothing twice.
class PackageList {
public:
    static void registerAll();
};

}  // namespace korvel
