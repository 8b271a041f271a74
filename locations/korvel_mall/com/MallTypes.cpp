/*
 * Ties the mall's type names to the classes built for them, under the package's scope.
 */
#include "locations/korvel_mall/com/MallTypes.h"

#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/com/node/D_cup.h"
#include "locations/korvel_mall/com/node/D_pot.h"
#include "locations/korvel_mall/com/node/S_door.h"

namespace korvel_mall {

void registerMallTypes() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<D_cup>(kMallPackage, "D_cup");
    r.add<D_pot>(kMallPackage, "D_pot");
    // Both food names get the plain GenericItem, so they differ by type name and record, not by
    // behaviour.
    for (const char* type : {"D_food", "D_mask_food"}) r.add<common::GenericItem>(kMallPackage, type);
    r.add<com::S_door>(kMallPackage, "S_door");
}

}  // namespace korvel_mall
