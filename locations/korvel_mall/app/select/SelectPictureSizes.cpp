/*
 * Hands the hub's picture sizes, built in as JSON, to the shared size table; registerSelectTypes
 * calls this before it adds any type.
 */
#include "locations/korvel_mall/app/select/SelectPictureSizes.h"

#include <string_view>

#include "engine/resources/PictureSizeTable.h"

// Defined by the build from res/pictures/korvel_mall_select.json.
std::string_view korvel_mall_select_picture_sizes_json();

namespace korvel_mall {

void registerSelectPictureSizes() {
    engine::PictureSizeTable::instance().addRows("korvel_mall/select", korvel_mall_select_picture_sizes_json());
}

}  // namespace korvel_mall
