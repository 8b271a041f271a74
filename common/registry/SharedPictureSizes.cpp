/*
 * Hands the compiled-in JSON text of the shared pictures' sizes to the engine's table as "shared".
 */
#include "common/registry/SharedPictureSizes.h"

#include <string_view>

#include "engine/resources/PictureSizeTable.h"

std::string_view korvel_shared_picture_sizes_json();

namespace common {

void registerSharedPictureSizes() {
    engine::PictureSizeTable::instance().addRows("shared", korvel_shared_picture_sizes_json());
}

}  // namespace common
