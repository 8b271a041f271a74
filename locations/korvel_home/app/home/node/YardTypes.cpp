/*
 * Fills the shared type registry with the yard's classes, so that a piece named by folder and type
 * string can be matched to its C++ class. It holds no state of its own: the registry is a
 * process-wide singleton, and the rows go in under the home's scene folder.
 */
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/D_hamster.h"
#include "locations/korvel_home/app/home/node/S_flower_shelf.h"
#include "locations/korvel_home/app/home/node/S_grass1.h"
#include "locations/korvel_home/app/home/node/S_hamster_area.h"
#include "locations/korvel_home/app/home/node/S_hamster_nest.h"
#include "locations/korvel_home/app/home/node/S_home_door.h"
#include "locations/korvel_home/app/home/node/S_rabbit_area.h"
#include "locations/korvel_home/app/home/node/S_rabbit_nest.h"
#include "locations/korvel_home/app/home/node/S_roller.h"

namespace korvel_home {

// The yard: the front door, the flower shelf and grass, the hamster and rabbit corners.
void registerYardTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The string is typed by hand beside the template argument, and the compiler does not compare
    // the two. Renaming a class leaves the old string registered until it is changed here as well.
    r.add<S_home_door>(kSceneFolder, "S_home_door");
    r.add<S_flower_shelf>(kSceneFolder, "S_flower_shelf");
    r.add<S_grass1>(kSceneFolder, "S_grass1");
    r.add<S_hamster_area>(kSceneFolder, "S_hamster_area");
    r.add<S_hamster_nest>(kSceneFolder, "S_hamster_nest");
    r.add<S_roller>(kSceneFolder, "S_roller");
    r.add<S_rabbit_area>(kSceneFolder, "S_rabbit_area");
    r.add<S_rabbit_nest>(kSceneFolder, "S_rabbit_nest");
    r.add<D_hamster>(kSceneFolder, "D_hamster");
}

}  // namespace korvel_home
