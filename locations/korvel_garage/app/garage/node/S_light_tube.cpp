/*
 * Gives BulbLight the measures and pictures of a light tube; the look is a function static, so the
 * returned reference stays valid.
 */
#include "locations/korvel_garage/app/garage/node/S_light_tube.h"

namespace korvel_garage {

void S_light_tube::ctor(const nlohmann::json& params) {
    BulbLight::ctor(params);
    _categoryName = "s_light_tube";
}

const BulbLight::Look& S_light_tube::look() const {
    static const Look l{{60, 229.5}, "garage/static/light_tube/1.png", "garage/static/light_tube/1_1.png", 10, 52};
    return l;
}

}  // namespace korvel_garage
