#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"

#include "common/registry/SharedTypes.h"
#include "locations/korvel_nursery/app/nursery/NurseryPictureSizes.h"

namespace korvel_nursery {

void registerNurseryTypes() {
    // The pictures are sized before any piece shows one.
    registerNurseryPictureSizes();
    common::registerSharedTypes();
    registerHostStandIns();
    registerNurseryPieces();
}

}  // namespace korvel_nursery
