#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_home/app/home/HomeTypes.h"

namespace korvel_home {

// Every piece and item type of the home's layout starts as a plain stand-in: built from
// its record, showing its picture and holding its children. The host supplies the items
// and some pieces; the rooms register the home's own pieces (and the host pieces whose
// behaviour the home relies on, such as the taps and the step), which replace these.
// The picture items D_photo and D_food2 are the framework's shared types.
void registerHostStandIns() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type :
         {"S_adScreen", "S_bathroom_sink", "S_bathswitch", "S_bathtub", "S_cabinet_door", "S_carpet", "S_carton",
          "S_ceiling_light", "S_chair", "S_closet", "S_desk", "S_drawer", "S_dustbin", "S_flower_shelf", "S_grass1",
          "S_hamster_area", "S_hamster_nest", "S_hanger", "S_hangplant", "S_home_door", "S_kitchen_cabinet",
          "S_kitchen_cabinet2", "S_kitchen_cabinet2_door", "S_kitchen_shelf", "S_kitchen_window", "S_livingroom_desk",
          "S_livingroom_window", "S_oven", "S_oven_door", "S_pennant", "S_picture", "S_rabbit_area", "S_rabbit_nest",
          "S_refrigerator", "S_refrigerator_door", "S_roller", "S_roomBed", "S_safeBox", "S_safeBox_door",
          "S_safeBox_door2", "S_sink", "S_sofa", "S_sofa2", "S_tvCabinet", "S_worktop"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type : {"S_step", "S_tap", "S_tap2"}) r.add<common::GenericStatic>(kSceneFolder, type);
    // The host's pieces that the home has no own class for, each as what it is.
    using common::HostPieceTraits;
    common::registerHostPieces(kSceneFolder,
                               {
                                   // The bathroom shelves hold their bottles and towels on
                                   // their board.
                                   {"S_column1", HostPieceTraits::shelved({8})},
                                   {"S_office_chair", HostPieceTraits::chair(0.4)},
                                   // The toilet and its flush button.
                                   {"S_stool", HostPieceTraits::toilet()},
                                   {"S_stool_btn", HostPieceTraits::button()},
                                   {"S_floorLamp", HostPieceTraits::lamp()},
                                   // Display only: the clock, the mirror, the bunk bed's
                                   // pillow, quilt and column, the drawing board and its paper.
                                   {"S_clock", HostPieceTraits::display()},
                                   {"S_mirror2", HostPieceTraits::display()},
                                   {"S_bedclothes", HostPieceTraits::display()},
                                   {"S_column", HostPieceTraits::display()},
                                   {"S_drawBorad", HostPieceTraits::display()},
                                   {"S_drawPaper", HostPieceTraits::display()},
                               });
    for (const char* type :
         {"D_basket",       "D_bathball",      "D_bathsalt",     "D_bottle",        "D_brush_glass", "D_clean_tool",
          "D_cleanproduct", "D_clothes",       "D_cover",        "D_cup",           "D_diamond",     "D_duster",
          "D_eraser",       "D_flower",        "D_food",         "D_foodEeg",       "D_foodFruit",
          "D_foodRaw",      "D_foodcrust",     "D_hair_props",   "D_hamster",       "D_hat",         "D_instruments",
          "D_kettle",       "D_key",           "D_kitchenware",  "D_magnet",        "D_mask_food",   "D_normal",
          "D_ornament",     "D_packaging",     "D_packingbox",   "D_paper",         "D_pen",         "D_percussion",
          "D_percussion_stick", "D_pillow",          "D_plant",         "D_plant_pot",   "D_plate",
          "D_pot",          "D_pout",          "D_rabbit",       "D_rabbit_head",   "D_scissiors",   "D_seasioning",
          "D_seed_bag",     "D_shampoo_bottle", "D_shampoo_towel", "D_skate",       "D_tablelamp",   "D_toothbrush",
          "D_toothpaste",   "D_towel",         "D_toy",          "D_tvController"})
        r.add<common::GenericItem>(kSceneFolder, type);
}

}  // namespace korvel_home
