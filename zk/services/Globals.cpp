/*
 * Holds the one globals object and restores it in place, so held references stay valid.
 */
#include "zk/services/Globals.h"

#include "zk/screen/V.h"

namespace zk {

Globals& Globals::instance() {
    static Globals globals = [] {
        Globals g;
        g.KORVEL_SCENE_RIGHT = V::w() - 100;
        return g;
    }();
    return globals;
}

void Globals::reset() {
    Globals& g = instance();
    g = Globals{};
    // Overrides the default, which fits only a width of 1280: a width of 1000 gives 900.
    g.KORVEL_SCENE_RIGHT = V::w() - 100;
}

}  // namespace zk
