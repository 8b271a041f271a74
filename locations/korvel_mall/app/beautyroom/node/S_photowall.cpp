/*
 * Sets up the salon's photo wall as data: the base class does the work and asks rule() for the
 * limits.
 */
#include "locations/korvel_mall/app/beautyroom/node/S_photowall.h"

namespace korvel_mall::beautyroom {

void S_photowall::ctor(const nlohmann::json& params) {
    BasePhotowall::ctor(params);
    _categoryName = "s_photowall";
    if (_imgName.empty()) _imgName = kPicture;
}

const korvel_mall::BasePhotowall::Rule& S_photowall::rule() const {
    // Built once and shared by every wall. An 82 x 95 photo, for example, is pinned with its
    // middle at x 44 to 69 and y 57.5 to 68.5.
    static const Rule salon = [] {
        Rule r;
        r.categories = {"d_photo", "d_photo2"};
        r.left = 3;
        r.right = 110;
        r.bottom = 10;
        r.bottomHalfHeight = true;
        r.top = 116;
        r.scalesRefused = true;
        return r;
    }();
    return salon;
}

}  // namespace korvel_mall::beautyroom
