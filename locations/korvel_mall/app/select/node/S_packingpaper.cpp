/*
 * Gives the wrapping-paper base its size, three sheet pictures and three points in matching
 * number; the size is set before the base's own loading step runs.
 */
#include "locations/korvel_mall/app/select/node/S_packingpaper.h"

namespace korvel_mall {

void S_packingpaper::loadOther() {
    setContentSize({160, 100});
    common::S_basePackingpaper::loadOther();
}

std::vector<std::string> S_packingpaper::paperPictures() const {
    return {"select/1/static/florist/wrapper/1.png", "select/1/static/florist/wrapper/2.png",
            "select/1/static/florist/wrapper/3.png"};
}

std::vector<engine::Vec2> S_packingpaper::paperPoints() const { return {{55, 44.5}, {85, 44.5}, {110.3, 44.5}}; }

}  // namespace korvel_mall
