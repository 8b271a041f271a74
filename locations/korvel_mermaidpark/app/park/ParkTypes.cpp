#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"

#include <string_view>

#include "common/registry/SharedPictureSizes.h"
#include "common/registry/SharedTypes.h"
#include "engine/resources/PictureSizeTable.h"
#include "engine/skeleton/ArmatureDataCache.h"

std::string_view korvel_mermaidpark_picture_sizes_json();
std::string_view korvel_mermaidpark_bone_banwt_json();
std::string_view korvel_mermaidpark_bone_caideng_json();

namespace korvel_mermaidpark {

void registerParkTypes() {
    // The pictures are sized before any piece shows one.
    common::registerSharedPictureSizes();
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_mermaidpark_picture_sizes_json());
    // The backup rabbit's and the disco ball's skeletons, used when the resource folder
    // has no skeleton file of its own for them.
    engine::ArmatureDataCache& skeletons = engine::ArmatureDataCache::instance();
    skeletons.addShipped("bone/banwt", korvel_mermaidpark_bone_banwt_json());
    skeletons.addShipped("bone/caideng", korvel_mermaidpark_bone_caideng_json());
    common::registerSharedTypes();
    registerHostStandIns();
    registerParkPieces();
}

}  // namespace korvel_mermaidpark
