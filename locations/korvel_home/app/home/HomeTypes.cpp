#include "locations/korvel_home/app/home/HomeTypes.h"

#include "common/registry/SharedTypes.h"

namespace korvel_home {

void registerHomeTypes() {
    common::registerSharedTypes();
    registerHostStandIns();
    registerYardTypes();
    registerWaterTypes();
    registerKitchenTypes();
    registerLivingRoomTypes();
    registerBedroomTypes();
}

}  // namespace korvel_home
