#pragma once

namespace korvel_home {

// The home package's store defaults, written at every load of the package (in the
// package's namespace): KORVEL_FIRSET_ENTER_SCENE9 = 1 (first entry of the home) when
// absent. The home registers no layout key: its layout is its Config table.
class DataConfigHome {
public:
    static void run();
};

}  // namespace korvel_home
