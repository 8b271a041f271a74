/*
 * Hands the garage's defaults to StoreDefaults: three numbers seeded with 1, then the layout text
 * from configJson() under the name "garage".
 */
#include "locations/korvel_garage/com/DataConfigGarage.h"

#include "locations/korvel_garage/app/garage/Config.h"
#include "startup/StoreDefaults.h"

namespace korvel_garage {

void DataConfigGarage::run() {
    using startup::StoreDefaults;
    StoreDefaults::seedNumber("IS_ACTIVE_LABYRINTH", 1);
    StoreDefaults::seedNumber("IS_ACTIVE_START", 1);
    StoreDefaults::seedNumber("KORVEL_FIRSET_ENTER_SCENE13", 1);
    StoreDefaults::registerLayout("garage", configJson());
}

}  // namespace korvel_garage
