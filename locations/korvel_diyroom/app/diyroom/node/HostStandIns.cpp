#include "common/bases/BaseFurniture.h"
#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"

namespace korvel_diyroom {

// The fixed pieces of the room's layout are plain pictures. The room's furniture that the
// host supplies is built by family. The items are plain items (D_food2 is the framework's
// own picture item).
void registerDiyroomStandIns() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type : {"S_door_out", "S_column"}) r.add<common::GenericStatic>(kSceneFolder, type);
    // The catalogue's host furniture, each as what it is: the sofas seat characters and
    // hold their cushions, the cabinets and shelves hold things on their top, the lamp
    // switches; the clocks and carpets only show.
    using common::HostPieceTraits;
    // The front door opens on a tap onto the view behind it (S_door_out).
    common::registerHostPieces(kSceneFolder, {{"S_door", HostPieceTraits::door(common::S_baseSwingDoor::kPassageOpen,
                                                                             common::S_baseSwingDoor::kPassageClose)}});
    common::registerHostFurniture(kSceneFolder, {
                                                    {"S_sofa", HostPieceTraits::seat(0, 0.4)},
                                                    {"S_cabinet", HostPieceTraits::surface()},
                                                    {"S_shelf", HostPieceTraits::surface()},
                                                    {"S_lamp", HostPieceTraits::lamp()},
                                                    {"S_clock", HostPieceTraits::display()},
                                                    {"S_carpet", HostPieceTraits::display()},
                                                    // The coffee machine holds a cup on its drip
                                                    // tray under the nozzle; the toilet seats one
                                                    // character.
                                                    {"S_coffee_machine", HostPieceTraits::surface(0.02, 0.12, 1)},
                                                    {"S_closestool", HostPieceTraits::chair(0.55)},
                                                });
    for (const char* type :
         {"D_barrel", "D_basket", "D_book", "D_bowl", "D_brush_glass", "D_circle", "D_clean_tool", "D_cover",
          "D_drinks", "D_fan", "D_foodFruit", "D_foodRaw", "D_hair_dye", "D_hair_props",
          "D_hair_towel", "D_kit", "D_kitchenware", "D_normal", "D_paintbucket", "D_paper", "D_percussioninstrument",
          "D_photo_album", "D_plate", "D_pot", "D_robot3", "D_seasioning", "D_shampoo_bottle", "D_shock_toy",
          "D_shock_toy_cover", "D_soap", "D_soapbox", "D_tablelamp", "D_tableware", "D_toothbrush", "D_toy", "D_tray"})
        r.add<common::GenericItem>(kSceneFolder, type);
}

}  // namespace korvel_diyroom
