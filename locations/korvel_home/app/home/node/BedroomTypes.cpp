#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/S_closet.h"
#include "locations/korvel_home/app/home/node/S_drawer.h"
#include "locations/korvel_home/app/home/node/S_hanger.h"
#include "locations/korvel_home/app/home/node/S_roomBed.h"
#include "locations/korvel_home/app/home/node/S_step.h"

namespace korvel_home {

void registerBedroomTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_roomBed>(kSceneFolder, "S_roomBed");
    r.add<S_drawer>(kSceneFolder, "S_drawer");
    r.add<S_closet>(kSceneFolder, "S_closet");
    r.add<S_hanger>(kSceneFolder, "S_hanger");
    r.add<S_step>(kSceneFolder, "S_step");
}

}  // namespace korvel_home
