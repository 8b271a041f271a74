#pragma once

#include <functional>

namespace startup {

// What every location package's bootstrap does (its game_init), in this order: a new
// global `game` on GameBase, which replaces the one before, with TAG "game"; then the
// package's data-config, whose store writes are complete when the bootstrap ends.
class PackageBootstrap {
public:
    static void run(const std::function<void()>& dataConfig);
};

}  // namespace startup
