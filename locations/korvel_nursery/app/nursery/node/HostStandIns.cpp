#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"

namespace korvel_nursery {

// Every piece and item type of the nursery's layout starts as a plain stand-in: built
// from its record, showing its picture and holding its children. The nursery's own
// pieces (registered next) replace these.
void registerHostStandIns() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type :
         {"S_button", "S_cabinet1", "S_cabinet2", "S_cabinet3", "S_carpet", "S_cloud", "S_colum", "S_curtain",
          "S_desk", "S_desk2", "S_desk3", "S_door", "S_glassdoor", "S_hanger", "S_key", "S_lamp", "S_lovelist",
          "S_nail", "S_piano", "S_puzzlemachine", "S_shelf", "S_stool", "S_tent", "S_wordlamp"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type :
         {"D_apron",     "D_babylove",      "D_ball",      "D_ballon",    "D_basket",
          "D_bathtowel", "D_blocks",      "D_book",          "D_bubble_toy", "D_carton",   "D_circle",
          "D_clothes",   "D_cup",         "D_cup2",          "D_diaper",    "D_drumstick",
          "D_food",      "D_foodFruit",   "D_juicer",    "D_kettle",    "D_kit",
          "D_nipple",      "D_octavebox",     "D_paper",     "D_percussioninstrument",
          "D_plate",     "D_rabbitbox",   "D_rabbitboxcap",  "D_robot3",    "D_shampoo_bottle",
          "D_toy",       "D_toySnail"})
        r.add<common::GenericItem>(kSceneFolder, type);
}

}  // namespace korvel_nursery
