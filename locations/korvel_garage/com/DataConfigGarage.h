#pragma once

namespace korvel_garage {

// The garage package's data-config, run at every load of the package, in the package's
// namespace. In this order: seeds IS_ACTIVE_LABYRINTH = 1 (maze not solved),
// IS_ACTIVE_START = 1 (star not active) and KORVEL_FIRSET_ENTER_SCENE13 = 1, each only
// when absent; then registers the garage's layout table under KORVEL_GARAGE_CONFIG
// (replacing what stood there).
class DataConfigGarage {
public:
    static void run();
};

}  // namespace korvel_garage
