#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"

#include <string_view>

#include "common/registry/SharedPictureSizes.h"
#include "common/registry/SharedTypes.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mermaidpark/app/park/ParkSkeletons.h"

std::string_view korvel_mermaidpark_picture_sizes_json();

namespace korvel_mermaidpark {

void registerParkTypes() {
    // The pictures are sized before any piece shows one.
    common::registerSharedPictureSizes();
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_mermaidpark_picture_sizes_json());
    registerParkSkeletons();
    common::registerSharedTypes();
    registerHostStandIns();
    registerParkPieces();
}

}  // namespace korvel_mermaidpark
