#include "common/bases/BaseFurniture.h"
#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"

namespace korvel_diyroom {

// The fixed pieces of the room's layout are plain pictures; the dustbin stands in as one
// until the room's bins are built.
void registerDiyroomStandIns() {
    common::TypeRegistry& r = common::TypeRegistry::instance();
    for (const char* type : {"S_door", "S_door_out", "S_column", "S_dustbin"}) r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type : {"D_paintbucket"}) r.add<common::GenericItem>(kSceneFolder, type);
}

}  // namespace korvel_diyroom
