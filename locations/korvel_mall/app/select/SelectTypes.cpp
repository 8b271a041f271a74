#include "locations/korvel_mall/app/select/SelectTypes.h"

#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/select/SelectPictureSizes.h"
#include "locations/korvel_mall/app/select/node/Beautyroom.h"
#include "locations/korvel_mall/app/select/node/S_guardrail.h"
#include "locations/korvel_mall/app/select/node/S_shopBarber.h"
#include "locations/korvel_mall/app/select/node/S_shopBarber_lamp.h"
#include "locations/korvel_mall/app/select/node/S_adScreen3.h"
#include "locations/korvel_mall/app/select/node/S_door.h"
#include "locations/korvel_mall/app/select/node/S_door1.h"
#include "locations/korvel_mall/app/select/node/S_doll_machine.h"
#include "locations/korvel_mall/app/select/node/S_elevator.h"
#include "locations/korvel_mall/app/select/node/S_elevatorButton.h"
#include "locations/korvel_mall/app/select/node/S_packingpaper.h"
#include "locations/korvel_mall/app/select/node/S_shopGaming.h"
#include "locations/korvel_mall/app/select/node/S_signboard.h"

namespace korvel_mall {

void registerSelectTypes() {
    // The pictures are sized before any piece shows one.
    registerSelectPictureSizes();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_elevator>(kSelectFolder, "S_elevator");
    r.add<S_elevatorButton>(kSelectFolder, "S_elevatorButton");
    // The shop doors: B1 and 1F, the restaurant's and the beauty salon's on 2F.
    for (const char* type : {"S_door", "S_door3", "S_door4"}) r.add<hub::S_door>(kSelectFolder, type);
    r.add<S_door1>(kSelectFolder, "S_door1");
    r.add<S_shopGaming>(kSelectFolder, "S_shopGaming");
    r.add<S_signboard>(kSelectFolder, "S_signboard");
    r.add<S_packingpaper>(kSelectFolder, "S_packingpaper");
    r.add<Beautyroom>(kSelectFolder, "Beautyroom");
    r.add<S_shopBarber>(kSelectFolder, "S_shopBarber");
    r.add<S_shopBarber_lamp>(kSelectFolder, "S_shopBarber_lamp");
    r.add<S_guardrail>(kSelectFolder, "S_guardrail");
    r.add<S_doll_machine>(kSelectFolder, "S_doll_machine");
    r.add<S_adScreen3>(kSelectFolder, "S_adScreen3");
    // Display-only pieces of the floors and the fronts not built yet: built from their
    // records, showing their picture and holding their children.
    for (const char* type :
         {"S_adBorad", "S_brand", "S_cabinet1", "S_cabinet_door", "S_carpet", "S_carton", "S_chair",
          "S_desk3", "S_dustbin", "S_flower_rack", "S_hangPotted", "S_lamp", "S_normal", "S_poster",
          "S_potted_rack", "S_stool", "S_toilet_door", "S_wall_hanging",
          "S_shopwindow", "S_adScreen", "S_adScreen2",
          "S_fountain", "S_egg_machine", "S_atm", "S_atm_door", "S_mascot", "S_icecream_shop", "S_icecream_glass_door1",
          "S_icecream_glass_door2", "S_vending_machine", "S_table", "S_glasses_shelf", "S_photowall", "S_photo_machine",
          "S_tree", "S_snowman"})
        r.add<common::GenericStatic>(kSelectFolder, type);
    for (const char* type : {"D_flower", "D_plant_pot", "D_cart", "D_drinks", "D_plant", "D_pout", "D_vase", "D_handbag",
                             "D_handbag2", "D_paper", "D_piggyBank", "D_scissiors", "D_giftbox", "D_giftcover",
                             "D_normalgoods", "D_toy", "D_colorball", "D_coin", "D_hat", "D_food", "D_bag", "D_icecreamCone",
                             "D_icecream_ball", "D_glasses", "D_seasioning", "D_cover", "D_cup", "D_plate", "D_stand"})
        r.add<common::GenericItem>(kSelectFolder, type);
}

}  // namespace korvel_mall
