/*
 * Adds the shared picture sizes, then the home's own rows under kPackage.
 */
#include "locations/korvel_home/app/home/HomePictureSizes.h"

#include <string_view>

#include "common/registry/SharedPictureSizes.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_home/app/home/HomeTypes.h"

// Stays outside the namespace: declared inside korvel_home, it would name a different function.
std::string_view korvel_home_picture_sizes_json();

namespace korvel_home {

void registerHomePictureSizes() {
    common::registerSharedPictureSizes();
    engine::PictureSizeTable::instance().addRows(kPackage, korvel_home_picture_sizes_json());
}

}  // namespace korvel_home
