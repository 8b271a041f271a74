/*
 * Sets its folder and signboard place, and scales the front after the inherited facade is loaded.
 * The signboard stands on the world root, so its 442 and 353 offsets are not stretched by that
 * scale.
 */
#pragma once

#include "locations/korvel_mall/app/select/node/PictureFront.h"

namespace korvel_mall {

// The restaurant's front on 2F, drawn 1.0855 times its picture.
class Restaurant : public PictureFront {
public:
    static constexpr double kScale = 1.0855;

    std::string TAG() const override { return "Restaurant"; }
    std::string folder() const override { return "select/3/background/restaurant/"; }
    engine::Vec2 signboardPlace() const override { return {442 + _pos.x, 353 + _pos.y}; }
    void loadDisplay() override {
        PictureFront::loadDisplay();
        setScale(kScale);
    }
};

}  // namespace korvel_mall
