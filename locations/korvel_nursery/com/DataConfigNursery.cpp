/*
 * Writes the nursery's starting values and layout table into the store; PackageRegistry::load
 * switches the store to the package's namespace before this runs.
 */
#include "locations/korvel_nursery/com/DataConfigNursery.h"

#include "locations/korvel_nursery/app/nursery/Config.h"
#include "startup/StoreDefaults.h"

namespace korvel_nursery {

void DataConfigNursery::run() {
    using startup::StoreDefaults;
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE12", 1);
    StoreDefaults::registerLayout("nursery", configJson());
    StoreDefaults::seedNumber("NURSERY_MUSIC_INDEX", 1);
    StoreDefaults::seedNumber("NURSERY_BALLONCOUNT", 3);
}

}  // namespace korvel_nursery
