#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sound.h"

namespace korvel_mermaidpark {

void registerHostStandIns() {
    using common::HostPieceTraits;
    // The host's own pieces of the park, each of its family: the signposts are read, not
    // used; a lotus leaf floats on the pond carrying one small thing (the frog, or what is
    // put in its place), anything more slides off into the water. The loudspeakers are
    // the stage's (S_sound).
    common::registerHostPieces(kSceneFolder, {{"S_indicator", HostPieceTraits::display()},
                                              {"S_lotus", HostPieceTraits::surface(0.2, 0.6, 1)}});
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_sound>(kSceneFolder, "S_sound");
    // Every other item type of the park's layout starts as a plain stand-in: built from
    // its record, showing its picture and holding its children.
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
