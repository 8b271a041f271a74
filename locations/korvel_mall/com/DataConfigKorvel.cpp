/*
 * Sets the mall's globals and stored defaults at each load of the package. Globals are assigned
 * outright and so start over with every run, while seeds fill in absent keys only, which lets
 * stored progress outlive a reload.
 */
#include "locations/korvel_mall/com/DataConfigKorvel.h"

#include "startup/StoreDefaults.h"
#include "zk/services/Globals.h"

namespace korvel_mall {

void DataConfigKorvel::run() {
    using startup::StoreDefaults;
    zk::Globals& g = zk::Globals::instance();
    // Counting restarts at 0, yet no old skewer picture is overwritten, because PhotoNumbers::next
    // skips each number whose file exists.
    g.BARBECUE_PHOTO_NUM = 0;
    // One key per game version, so the hub's first entry comes again with a new version.
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE1_" + g.KORVEL_VERSION, 1);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE2", 1);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE3", 1);
    StoreDefaults::seedNumber("KORVEL_RECIPES_ID", 0);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE4", 1);
    g.FIGURE_PARENT_ID = kFigureParentId;
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE5", 1);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE6", 2);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE7", 2);
    StoreDefaults::seedNumber("BEAUTYROOM_PHOTO_NUM", 1);
    StoreDefaults::seedNumber("IS_ACTIVE_MOUNTAIN", 1);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE8", 1);
}

}  // namespace korvel_mall
