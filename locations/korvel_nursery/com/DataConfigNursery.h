#pragma once

namespace korvel_nursery {

// The nursery package's data-config, run at every load of the package, in the package's
// namespace. In this order: seeds KORVEL_FIRSET_ENTER_SCENE12 = 1 when absent; registers
// the nursery's layout table under KORVEL_NURSERY_CONFIG (replacing what stood there);
// seeds NURSERY_MUSIC_INDEX = 1 and then NURSERY_BALLONCOUNT = 3, each only when absent.
class DataConfigNursery {
public:
    static void run();
};

}  // namespace korvel_nursery
