#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"

#include "common/registry/SharedTypes.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_hanger.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_texture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_wallthing.h"

std::string_view korvel_diyroom_picture_sizes_json();

namespace korvel_diyroom {

void registerDiyroomTypes() {
    // The pictures are sized before any piece shows one.
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_diyroom_picture_sizes_json());
    common::registerSharedTypes();
    registerDiyroomStandIns();
    common::TypeRegistry& r = common::TypeRegistry::instance();
    r.add<S_texture>(kSceneFolder, "S_texture");
    r.add<S_wallthing>(kSceneFolder, "S_wallthing");
    r.add<S_hanger>(kSceneFolder, "S_hanger");
}

}  // namespace korvel_diyroom
