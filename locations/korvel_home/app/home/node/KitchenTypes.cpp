#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"

namespace korvel_home {

// The kitchen: refrigerator, counter with oven, cupboards, display cabinet, rack and
// worktop, the dining corner, the dustbins and the hanging plant.
void registerKitchenTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_cabinet_door>(kSceneFolder, "S_cabinet_door");
}

}  // namespace korvel_home
