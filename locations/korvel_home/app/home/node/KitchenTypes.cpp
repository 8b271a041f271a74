/*
 * Ties the type names used for the kitchen and dining pieces to the classes that give them their
 * behaviour, all under one scene folder in the shared registry. The order within the list is free,
 * since no two entries share a name. The order between functions is not: registerHostStandIns adds
 * plain pieces under nearly all of these names, and this registration replaces them, so it comes
 * second.
 */
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"
#include "locations/korvel_home/app/home/node/S_chair.h"
#include "locations/korvel_home/app/home/node/S_desk.h"
#include "locations/korvel_home/app/home/node/S_dustbin.h"
#include "locations/korvel_home/app/home/node/S_hangplant.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2.h"
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet2_door.h"
#include "locations/korvel_home/app/home/node/S_kitchen_shelf.h"
#include "locations/korvel_home/app/home/node/S_normal.h"
#include "locations/korvel_home/app/home/node/S_oven.h"
#include "locations/korvel_home/app/home/node/S_oven_door.h"
#include "locations/korvel_home/app/home/node/S_refrigerator.h"
#include "locations/korvel_home/app/home/node/S_refrigerator_door.h"
#include "locations/korvel_home/app/home/node/S_worktop.h"

namespace korvel_home {

// The kitchen: refrigerator, counter with oven, cupboards, display cabinet, rack and
// worktop, the dining corner, the dustbins (kitchen and bathroom) and the hanging plant.
void registerKitchenTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_oven>(kSceneFolder, "S_oven");
    r.add<S_oven_door>(kSceneFolder, "S_oven_door");
    r.add<S_refrigerator>(kSceneFolder, "S_refrigerator");
    r.add<S_refrigerator_door>(kSceneFolder, "S_refrigerator_door");
    // Unlike its neighbours, S_normal has no entry in registerHostStandIns, so this line adds a
    // type instead of replacing a plain one.
    r.add<S_normal>(kSceneFolder, "S_normal");
    r.add<S_kitchen_cabinet>(kSceneFolder, "S_kitchen_cabinet");
    r.add<S_cabinet_door>(kSceneFolder, "S_cabinet_door");
    r.add<S_kitchen_cabinet2>(kSceneFolder, "S_kitchen_cabinet2");
    r.add<S_kitchen_cabinet2_door>(kSceneFolder, "S_kitchen_cabinet2_door");
    r.add<S_kitchen_shelf>(kSceneFolder, "S_kitchen_shelf");
    r.add<S_worktop>(kSceneFolder, "S_worktop");
    r.add<S_chair>(kSceneFolder, "S_chair");
    // A separate key from S_livingroom_desk, which registerLivingRoomTypes ties to its own class.
    r.add<S_desk>(kSceneFolder, "S_desk");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_hangplant>(kSceneFolder, "S_hangplant");
}

}  // namespace korvel_home
