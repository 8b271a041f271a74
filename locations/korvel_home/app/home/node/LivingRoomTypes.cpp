#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"

namespace korvel_home {

void registerLivingRoomTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    (void)r;
}

}  // namespace korvel_home
