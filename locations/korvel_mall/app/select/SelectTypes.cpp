#include "locations/korvel_mall/app/select/SelectTypes.h"

#include "common/bases/S_baseSoil.h"
#include "common/objects/generic/GenericItem.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/registry/HostPieces.h"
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
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"
#include "locations/korvel_mall/app/select/node/S_photowall.h"
#include "locations/korvel_mall/app/select/node/S_shopGaming.h"
#include "locations/korvel_mall/app/select/node/S_signboard.h"
#include "locations/korvel_mall/app/select/node/S_box.h"
#include "locations/korvel_mall/app/select/node/S_grass1.h"
#include "locations/korvel_mall/app/select/node/S_grass2.h"
#include "locations/korvel_mall/app/select/node/S_grass_dionaea.h"
#include "locations/korvel_mall/app/select/node/S_grass_mimose.h"
#include "locations/korvel_mall/app/select/node/S_plant_box.h"
#include "locations/korvel_mall/app/select/node/S_pond.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"
#include "locations/korvel_mall/app/select/node/S_seesaw.h"
#include "locations/korvel_mall/app/select/node/S_toygrid.h"
#include "locations/korvel_mall/app/select/node/S_balloon_man.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_umbrella.h"
#include "locations/korvel_mall/app/select/node/S_bell_flower.h"
#include "locations/korvel_mall/app/select/node/S_coffee_cabinet.h"
#include "locations/korvel_mall/app/select/node/S_coffee_shelf.h"
#include "locations/korvel_mall/app/select/node/S_tree_pink.h"
#include "locations/korvel_mall/app/select/node/S_windmill.h"
#include "locations/korvel_mall/app/select/node/S_worm_house.h"
#include "locations/korvel_mall/app/select/node/S_desk4.h"
#include "locations/korvel_mall/app/select/node/S_light_board.h"
#include "locations/korvel_mall/app/select/node/S_moon.h"
#include "locations/korvel_mall/app/select/node/S_moon_chair.h"
#include "locations/korvel_mall/app/select/node/S_stone.h"
#include "locations/korvel_mall/app/select/node/S_sun.h"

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
    r.add<S_photowall>(kSelectFolder, "S_photowall");
    r.add<S_photo_machine>(kSelectFolder, "S_photo_machine");
    // The sky garden.
    r.add<S_sun>(kSelectFolder, "S_sun");
    r.add<S_moon>(kSelectFolder, "S_moon");
    r.add<S_stone>(kSelectFolder, "S_stone");
    r.add<S_box>(kSelectFolder, "S_box");
    r.add<S_desk4>(kSelectFolder, "S_desk4");
    r.add<S_grass1>(kSelectFolder, "S_grass1");
    r.add<S_grass2>(kSelectFolder, "S_grass2");
    r.add<S_grass_mimose>(kSelectFolder, "S_grass_mimose");
    r.add<S_grass_dionaea>(kSelectFolder, "S_grass_dionaea");
    r.add<S_worm_house>(kSelectFolder, "S_worm_house");
    r.add<S_tree_pink>(kSelectFolder, "S_tree_pink");
    r.add<S_windmill>(kSelectFolder, "S_windmill");
    r.add<S_plant_box>(kSelectFolder, "S_plant_box");
    r.add<common::S_baseSoil>(kSelectFolder, "S_soil");
    r.add<S_pond>(kSelectFolder, "S_pond");
    r.add<S_coffee_shelf>(kSelectFolder, "S_coffee_shelf");
    r.add<S_bell_flower>(kSelectFolder, "S_bell_flower");
    r.add<S_coffee_cabinet>(kSelectFolder, "S_coffee_cabinet");
    r.add<S_barbecue_umbrella>(kSelectFolder, "S_barbecue_umbrella");
    r.add<S_barbecue_booth>(kSelectFolder, "S_barbecue_machine");
    // The play corner.
    r.add<S_balloon_man>(kSelectFolder, "S_balloon_man");
    r.add<S_light_board>(kSelectFolder, "S_light_board");
    r.add<S_moon_chair>(kSelectFolder, "S_moon_chair");
    r.add<S_seesaw>(kSelectFolder, "S_seesaw");
    r.add<S_toygrid>(kSelectFolder, "S_toygrid");
    // The floors' pieces that come with the host, each as what it is.
    using common::HostPieceTraits;
    using common::S_baseSwingDoor;
    common::registerHostPieces(
        kSelectFolder,
        {
            // Surfaces: shelves and cases put things on the shelf floor below the drop (the
            // heights where the floors' layouts stand their things), tables on their top.
            {"S_icecream_shop", HostPieceTraits::shelved({40, 70, 100, 165})},
            {"S_coffee_glass_door", HostPieceTraits::shelved({14, 74, 122})},
            {"S_cabinet1", HostPieceTraits::shelved({30, 95, 166})},
            {"S_storage_box", HostPieceTraits::shelved({30, 100})},
            {"S_potted_rack", HostPieceTraits::shelved({25, 100})},
            {"S_wall_hanging", HostPieceTraits::shelved({20})},
            {"S_desk3", HostPieceTraits::shelved({90})},
            {"S_flower_rack", HostPieceTraits::shelved({10})},
            {"S_glasses_shelf", HostPieceTraits::shelved({-10})},
            {"S_table", HostPieceTraits::shelved({110})},
            // The festival tree: hats hang on its lower and upper branches.
            {"S_tree", HostPieceTraits::shelved({80, 152})},
            // Seats: the benches and chairs of every floor (a place for every 90 units of
            // width), the toilet.
            {"S_chair", HostPieceTraits::seat(0, 0.4)},
            {"S_stool", HostPieceTraits::toilet()},
            // Doors: the cabinet's and the ice-cream case's glass doors, the toilet's and
            // the cash machine's.
            {"S_cabinet_door", HostPieceTraits::door()},
            {"S_icecream_glass_door1", HostPieceTraits::door()},
            {"S_icecream_glass_door2", HostPieceTraits::door()},
            {"S_toilet_door", HostPieceTraits::door(S_baseSwingDoor::kPassageOpen, S_baseSwingDoor::kPassageClose)},
            {"S_atm_door", HostPieceTraits::door()},
            // Lamps.
            {"S_lamp", HostPieceTraits::lamp()},
            {"S_lamp_bbq", HostPieceTraits::lamp()},
            {"S_lamp_mushroom", HostPieceTraits::lamp()},
            // Screens switch off and on with a tap, like the floors' lamps.
            {"S_adScreen", HostPieceTraits::lamp()},
            {"S_adScreen2", HostPieceTraits::lamp()},
            // The shared bin, the tissue box of the toilet.
            {"S_dustbin", HostPieceTraits::bin()},
            {"S_carton", HostPieceTraits::tissues()},
            // Machines that hand out one thing into their tray at a time: a capsule from the
            // capsule-toy machine, a drink from the drinks machine, a coin from the cash
            // machine, a cup from the cafe's coffee machine (which holds its own cup).
            {"S_egg_machine", HostPieceTraits::dispenser("D_colorball", 1, 0.05, 0.12)},
            {"S_vending_machine", HostPieceTraits::dispenser("D_drinks", 1, 0.06, 0.12)},
            {"S_atm", HostPieceTraits::dispenser("D_coin", 1, 0.35, 0.4)},
            {"S_coffee_machine", HostPieceTraits::dispenser("D_cup", 2, 0.1, 0.3)},
            // Display only: boards, brands, posters, signs, floor art, the fountain, the
            // mascot, the festival snowman.
            {"S_adBorad", HostPieceTraits::display()},
            {"S_brand", HostPieceTraits::display()},
            {"S_carpet", HostPieceTraits::display()},
            {"S_hangPotted", HostPieceTraits::display()},
            {"S_normal", HostPieceTraits::display()},
            {"S_poster", HostPieceTraits::display()},
            {"S_shopwindow", HostPieceTraits::display()},
            {"S_fountain", HostPieceTraits::display()},
            {"S_mascot", HostPieceTraits::display()},
            {"S_snowman", HostPieceTraits::display()},
        });
    for (const char* type : {"D_flower", "D_plant_pot", "D_cart", "D_drinks", "D_plant", "D_pout", "D_vase", "D_handbag",
                             "D_handbag2", "D_paper", "D_piggyBank", "D_scissiors", "D_giftbox", "D_giftcover",
                             "D_normalgoods", "D_toy", "D_colorball", "D_coin", "D_hat", "D_food", "D_bag", "D_icecreamCone",
                             "D_icecream_ball", "D_glasses", "D_seasioning", "D_cover", "D_plate", "D_stand",
                             "D_foodFruit", "D_foodPet", "D_foodjam", "D_packaging", "D_seed_bag", "D_basket",
                             "D_coverHold", "D_knife", "D_ladybird", "D_pet_bowl", "D_toastBig",
                             "D_tree_bird", "D_fish", "D_worm", "D_butterfly", "D_cat", "D_dog"})
        r.add<common::GenericItem>(kSelectFolder, type);
}

}  // namespace korvel_mall
