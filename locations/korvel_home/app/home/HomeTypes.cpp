#include "locations/korvel_home/app/home/HomeTypes.h"

#include "common/registry/SharedTypes.h"
#include "locations/korvel_home/app/home/HomePictureSizes.h"

namespace korvel_home {

void registerHomeTypes() {
    // The pictures are sized before any piece shows one.
    registerHomePictureSizes();
    common::registerSharedTypes();
    registerHostStandIns();
    registerYardTypes();
    registerWaterTypes();
    registerKitchenTypes();
    registerLivingRoomTypes();
    registerBedroomTypes();
}

}  // namespace korvel_home
