/*
 * Feeds the picture-size table from the shared rows and from JSON text that the build provides.
 */
#include "locations/korvel_nursery/app/nursery/NurseryPictureSizes.h"

#include <string_view>

#include "common/registry/SharedPictureSizes.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"

std::string_view korvel_nursery_picture_sizes_json();

namespace korvel_nursery {

void registerNurseryPictureSizes() {
    common::registerSharedPictureSizes();
    // The rows are filed under the nursery's package name, apart from the shared registration
    // before it.
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_nursery_picture_sizes_json());
}

}  // namespace korvel_nursery
