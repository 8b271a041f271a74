#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"

namespace korvel_nursery {

namespace {

// The nursery's bed curtains swish open and shut; its curtain and tent flap do the same.
constexpr const char* kCurtainOpen = "sfx26118005";
constexpr const char* kCurtainClose = "sfx26118006";
// The piano mat's keys: a chime for the white keys, a click for the black ones.
constexpr const char* kWhiteKey = "sfx26106048";
constexpr const char* kBlackKey = "sfx26110036";

}  // namespace

// The nursery's pieces that come with the host, each as what it is. The nursery's own
// pieces (registered next) replace these where it has its own.
void registerHostStandIns() {
    using common::HostPieceTraits;
    using common::S_baseSwingDoor;
    common::registerHostPieces(
        kSceneFolder,
        {
            // Surfaces: the desks, cabinets and shelves (the bathroom shelf, the baby
            // chairs' trays) and the love board.
            {"S_desk", HostPieceTraits::surface()},
            {"S_desk2", HostPieceTraits::surface()},
            {"S_desk3", HostPieceTraits::surface()},
            // The wall cabinet's toy and book shelves, the glass-door cabinet's shelf
            // behind its doors, the big cabinet's three shelves.
            {"S_cabinet1", HostPieceTraits::shelved({120, 280})},
            {"S_cabinet2", HostPieceTraits::shelved({100})},
            {"S_cabinet3", HostPieceTraits::shelved({20, 110, 200})},
            {"S_shelf", HostPieceTraits::shelved({20})},
            {"S_lovelist", HostPieceTraits::shelved({60})},
            // Seats: the toilet, the baby chairs, carts and the wooden horse.
            {"S_stool", HostPieceTraits::toilet()},
            {"D_movechair", HostPieceTraits::babySeat(0.35)},
            {"D_babycar", HostPieceTraits::babySeat(0.3)},
            {"D_horse", HostPieceTraits::babySeat(0.45)},
            // Hangers and nails.
            {"S_hanger", HostPieceTraits::hook()},
            {"S_nail", HostPieceTraits::hook()},
            // Doors: the cabinet's glass doors, the outside door, the bathroom curtain and
            // the tent (which moves by its openPos).
            {"S_glassdoor", HostPieceTraits::door()},
            {"S_door", HostPieceTraits::door(S_baseSwingDoor::kPassageOpen, S_baseSwingDoor::kPassageClose)},
            {"S_curtain", HostPieceTraits::door(kCurtainOpen, kCurtainClose)},
            {"S_tent", HostPieceTraits::door(kCurtainOpen, kCurtainClose, common::DoorOpening::Move)},
            // Lamps, keys and buttons.
            {"S_lamp", HostPieceTraits::lamp()},
            {"S_wordlamp", HostPieceTraits::lamp()},
            {"S_key", HostPieceTraits::button(kWhiteKey, kBlackKey)},
            {"S_button", HostPieceTraits::button()},
            // Display only: the mat, the cloud lamp's body, the piano mat and the puzzle
            // machine that carry the keys and buttons; the invisible walls.
            {"S_carpet", HostPieceTraits::display()},
            {"S_cloud", HostPieceTraits::display()},
            {"S_piano", HostPieceTraits::display()},
            {"S_puzzlemachine", HostPieceTraits::display()},
            {"S_colum", HostPieceTraits::hidden()},
        });
    common::TypeRegistry& r = common::TypeRegistry::instance();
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
