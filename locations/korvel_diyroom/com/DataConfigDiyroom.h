#pragma once

namespace korvel_diyroom {

// The DIY room package's data-config, run at every load of the package, in the package's
// namespace. In this order: registers the room's layout table under
// KORVEL_DIYROOM_CONFIG (replacing what stood there); seeds NOW_TBLINDEX = 2 (fresh table
// indices start at 2) and TBLINDEX_POOL = an empty list, each only when absent.
class DataConfigDiyroom {
public:
    static void run();
};

}  // namespace korvel_diyroom
