/*
 * Makes the arcade's layout buildable by filing picture sizes first, then the shared types, then
 * one class for each of the arcade's own S_ names. The layout names its pieces as strings, so this
 * registration links a record such as "S_cashier" to a C++ class. The size table and the registry
 * are reached through instance(), so the function returns nothing and its whole effect is what it
 * leaves in them. It has to run before the layout is built.
 */
#include "locations/korvel_mall/app/gamingshop/GamingshopTypes.h"

#include <string_view>

#include "common/registry/SharedPictureSizes.h"
#include "common/registry/SharedTypes.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"
#include "locations/korvel_mall/app/gamingshop/node/S_basketball_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_box.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cabinet1.h"
#include "locations/korvel_mall/app/gamingshop/node/S_carpet.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_coinchanger.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cottoncandy_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_door.h"
#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"
#include "locations/korvel_mall/app/gamingshop/node/S_light_board.h"
#include "locations/korvel_mall/app/gamingshop/node/S_light_board2.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightpipe.h"
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_obstacle.h"
#include "locations/korvel_mall/app/gamingshop/node/S_prizewheel.h"
#include "locations/korvel_mall/app/gamingshop/node/S_register.h"
#include "locations/korvel_mall/app/gamingshop/node/S_rim.h"
#include "locations/korvel_mall/app/gamingshop/node/S_spotlight.h"
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"

// Defined by the build from res/pictures/korvel_mall_gamingshop.json.
std::string_view korvel_mall_gamingshop_picture_sizes_json();

namespace korvel_mall::gamingshop {

void registerGamingshopTypes() {
    // The pictures are sized before any piece shows one.
    common::registerSharedPictureSizes();
    // The arcade's rows go in under kSceneFolder as their source name, after the shared rows.
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_gamingshop_picture_sizes_json());
    // Kept ahead of the adds below, because the arcade's own types are the ones meant to stand
    // when a name is registered twice.
    common::registerSharedTypes();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // Class and name are paired by hand and the compiler does not compare them: a misspelt string
    // still builds, but a layout record with the right name would not find this class. The names
    // in this list all differ, so no line here replaces another.
    r.add<S_automatic_road>(kSceneFolder, "S_automatic_road");
    r.add<S_basketball_machine>(kSceneFolder, "S_basketball_machine");
    r.add<S_box>(kSceneFolder, "S_box");
    r.add<S_cabinet1>(kSceneFolder, "S_cabinet1");
    r.add<S_carpet>(kSceneFolder, "S_carpet");
    r.add<S_cashier>(kSceneFolder, "S_cashier");
    r.add<S_chair>(kSceneFolder, "S_chair");
    r.add<S_coinchanger>(kSceneFolder, "S_coinchanger");
    r.add<S_cottoncandy_machine>(kSceneFolder, "S_cottoncandy_machine");
    r.add<S_door>(kSceneFolder, "S_door");
    r.add<S_dustbin>(kSceneFolder, "S_dustbin");
    r.add<S_light_board>(kSceneFolder, "S_light_board");
    r.add<S_light_board2>(kSceneFolder, "S_light_board2");
    r.add<S_lightgrid>(kSceneFolder, "S_lightgrid");
    r.add<S_lightpipe>(kSceneFolder, "S_lightpipe");
    r.add<S_massage_chair>(kSceneFolder, "S_massage_chair");
    r.add<S_mole_attack_machine>(kSceneFolder, "S_mole_attack_machine");
    // The layout needs the racing machine's record before its seat's; that rule is about building,
    // so S_moto may be registered first.
    r.add<S_moto>(kSceneFolder, "S_moto");
    r.add<S_moto_machine>(kSceneFolder, "S_moto_machine");
    r.add<S_obstacle>(kSceneFolder, "S_obstacle");
    r.add<S_prizewheel>(kSceneFolder, "S_prizewheel");
    r.add<S_register>(kSceneFolder, "S_register");
    r.add<S_rim>(kSceneFolder, "S_rim");
    r.add<S_spotlight>(kSceneFolder, "S_spotlight");
    r.add<S_sweet_machine>(kSceneFolder, "S_sweet_machine");
    r.add<S_VR_chair>(kSceneFolder, "S_VR_chair");
}

}  // namespace korvel_mall::gamingshop
