/*
 * Sets up BulbLight as the wall light: look() supplies size, bulb pictures and spacing values,
 * loadFrame() the back and front.
 */
#include "locations/korvel_garage/app/garage/node/S_light.h"

namespace korvel_garage {

void S_light::ctor(const nlohmann::json& params) {
    BulbLight::ctor(params);
    _categoryName = "s_light";
}

const BulbLight::Look& S_light::look() const {
    static const Look l{{115, 500}, "garage/static/wall_light/2.png", "garage/static/wall_light/2_1.png", 30, 72};
    return l;
}

void S_light::loadFrame() {
    const engine::Size s = getContentSize();
    auto back = engine::Sprite::create("garage/static/wall_light/3.png");
    back->setPosition({s.width / 2, s.height / 2});
    addChild(back);
    auto front = engine::Sprite::create("garage/static/wall_light/1.png");
    // For 115 x 500 this is (47.5, 420); order 100 keeps it above the back.
    front->setPosition({s.width / 2 - 10, s.height - 80});
    addChild(front, 100);
}

}  // namespace korvel_garage
