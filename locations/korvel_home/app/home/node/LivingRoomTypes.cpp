/*
 * Gives the living room's pieces their own classes in the registry that the other rooms also fill,
 * keyed by scene folder and type name. It runs after registerHostStandIns, whose plain pieces hold
 * most of these names until they are replaced here.
 */
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/node/S_adScreen.h"
#include "locations/korvel_home/app/home/node/S_kitchen_window.h"
#include "locations/korvel_home/app/home/node/S_livingroom_desk.h"
#include "locations/korvel_home/app/home/node/S_livingroom_window.h"
#include "locations/korvel_home/app/home/node/S_pennant.h"
#include "locations/korvel_home/app/home/node/S_picture.h"
#include "locations/korvel_home/app/home/node/S_pigment.h"
#include "locations/korvel_home/app/home/node/S_safeBox.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door2.h"
#include "locations/korvel_home/app/home/node/S_sofa.h"
#include "locations/korvel_home/app/home/node/S_sofa2.h"
#include "locations/korvel_home/app/home/node/S_tvCabinet.h"

namespace korvel_home {

// The living room's pieces (and the kitchen's curtained window, the living-room
// window's twin).
void registerLivingRoomTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_pennant>(kSceneFolder, "S_pennant");
    r.add<S_safeBox>(kSceneFolder, "S_safeBox");
    r.add<S_safeBox_door>(kSceneFolder, "S_safeBox_door");
    r.add<S_safeBox_door2>(kSceneFolder, "S_safeBox_door2");
    r.add<S_adScreen>(kSceneFolder, "S_adScreen");
    r.add<S_tvCabinet>(kSceneFolder, "S_tvCabinet");
    r.add<S_sofa>(kSceneFolder, "S_sofa");
    r.add<S_sofa2>(kSceneFolder, "S_sofa2");
    r.add<S_kitchen_window>(kSceneFolder, "S_kitchen_window");
    r.add<S_livingroom_window>(kSceneFolder, "S_livingroom_window");
    r.add<S_livingroom_desk>(kSceneFolder, "S_livingroom_desk");
    r.add<S_picture>(kSceneFolder, "S_picture");
    r.add<S_pigment>(kSceneFolder, "S_pigment");
}

}  // namespace korvel_home
