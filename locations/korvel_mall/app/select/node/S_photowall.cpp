/*
 * Sets up the photo wall base with a category name, a fallback picture and one set of placement
 * limits, built on first use and shared by all walls of this class.
 */
#include "locations/korvel_mall/app/select/node/S_photowall.h"

namespace korvel_mall {

void S_photowall::ctor(const nlohmann::json& params) {
    BasePhotowall::ctor(params);
    _categoryName = "s_photowall";
    if (_imgName.empty()) _imgName = kPicture;
}

const BasePhotowall::Rule& S_photowall::hubRule() {
    static const Rule hub = [] {
        Rule r;
        r.minMiddleY = 23;
        r.takesEveryFlower = true;
        r.left = 29;
        r.right = 289;
        r.bottom = 50;
        r.top = 201;
        r.pinsLayoutThings = true;
        return r;
    }();
    return hub;
}

}  // namespace korvel_mall
