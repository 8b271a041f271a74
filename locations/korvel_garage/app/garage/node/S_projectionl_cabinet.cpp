/*
 * Sets up a shelf that consists of one picture and a placement rule, with no further parts added
 * in loadOther.
 */
#include "locations/korvel_garage/app/garage/node/S_projectionl_cabinet.h"

#include "engine/nodes/Sprite.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"

namespace korvel_garage {

// W < 110; 0 < P.x < cw; P.y > -20 -> [10, 15]; 10 inside each end.
const ShelfRule S_projectionl_cabinet::kRule = [] {
    ShelfRule r;
    r.maxW = 110;
    // A point at y -10 still counts and settles between 10 and 15.
    r.bands = {{-20, false, 10, 15}};
    r.clampLo = r.clampHi = 10;
    return r;
}();

void S_projectionl_cabinet::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = "s_projectionl_cabinet";
    _imgName = "garage/static/projectionl_cabinet.png";
}

void S_projectionl_cabinet::loadOther() {}

}  // namespace korvel_garage
