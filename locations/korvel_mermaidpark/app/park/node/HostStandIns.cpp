#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"

namespace korvel_mermaidpark {

// Every other type of the park's layout starts as a plain stand-in: built from its
// record, showing its picture and holding its children. The host supplies the sign,
// lotus leaf and loudspeakers.
void registerHostStandIns() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type : {"S_indicator", "S_lotus", "S_sound"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type :
         {"D_bag", "D_baitBox", "D_barrel", "D_bubble_toy", "D_cat", "D_catnipBasin", "D_cup",
          "D_diamond", "D_dog", "D_drinks", "D_easter_rabbit_box", "D_flower", "D_food", "D_foodFruit",
          "D_foodPet", "D_frog", "D_kite", "D_kite_body", "D_lunchBox", "D_map_easter", "D_mould",
          "D_normal", "D_packaging", "D_packingbox", "D_paper", "D_petToys", "D_petheadgear",
          "D_petnecklet", "D_plate", "D_pout", "D_rabbit1", "D_sandCar", "D_sandpile", "D_seed_bag",
          "D_suckerPetToys", "D_suckerPetToysTop", "D_sushiBoat"})
        r.add<common::GenericItem>(kSceneFolder, type);
}

}  // namespace korvel_mermaidpark
