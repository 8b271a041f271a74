/*
 * Sets up a wall cabinet on top of GarageShelf: the placement limits are handed over as one shared
 * constant rule, and the pictures are added as child sprites.
 */
#include "locations/korvel_garage/app/garage/node/S_tire_cabinet.h"

#include "engine/nodes/Sprite.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"

namespace korvel_garage {

// H < 110; 0 < P.x < cw; bands P.y >= 100 -> [150, 155], P.y > -20 -> [20, 30]; 40 inside
// each end; placed quietly with a low hop, then the cabinet's own sound.
const ShelfRule S_tire_cabinet::kRule = [] {
    ShelfRule r;
    r.maxH = 110;
    r.bands = {{100, true, 150, 155}, {-20, false, 20, 30}};
    r.clampLo = r.clampHi = 40;
    r.high = 5;
    r.noSnd = true;
    r.sound = "sfx26119018";
    return r;
}();

// The base ctor runs first, so the names set here replace whatever it left in them.
void S_tire_cabinet::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = "s_tire_cabinet";
    _imgName = "garage/static/tire_cabinet/1.png";
}

void S_tire_cabinet::loadOther() {
    const std::string dir = "garage/static/tire_cabinet/";
    struct Part {
        int picture;
        engine::Vec2 at;
        double z;
    };
    // Picture 3 goes far to the back at z -99999, the others to 998 and 999. Picture 2 appears
    // twice, at y 120 and 260, and is the one that pulses.
    for (const Part& p : {Part{3, {210, 140}, -99999}, Part{2, {210, 120}, 999}, Part{2, {210, 260}, 999},
                          Part{4, {207.5, 137.5}, 999}, Part{5, {207, 130}, 998}}) {
        auto s = engine::Sprite::create(dir + std::to_string(p.picture) + ".png");
        s->setPosition(p.at);
        addChild(s, p.z);
        if (p.picture == 2) pulse(*s);
    }
}

}  // namespace korvel_garage
