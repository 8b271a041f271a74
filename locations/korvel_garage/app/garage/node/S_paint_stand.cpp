/*
 * Sets up a shelf from a placement rule for the GarageShelf base, one picture and six decorative
 * sprites, two of which pulse.
 */
#include "locations/korvel_garage/app/garage/node/S_paint_stand.h"

#include "engine/nodes/Sprite.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"

namespace korvel_garage {

// W any, H < 75; 90 < P.x < cw - 90; bands P.y >= 150 -> [175, 180], P.y > 20 -> [65, 75];
// 110 inside each end; a low hop.
const ShelfRule S_paint_stand::kRule = [] {
    ShelfRule r;
    r.maxH = 75;
    r.lo = 90;
    r.hi = 90;
    r.bands = {{150, true, 175, 180}, {20, false, 65, 75}};
    // A point at x 95 passes the limit of 90, but comes to rest at 110.
    r.clampLo = r.clampHi = 110;
    r.high = 5;
    return r;
}();

void S_paint_stand::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = "s_paint_stand";
    _imgName = "garage/static/paint_stand/1.png";
}

void S_paint_stand::loadOther() {
    const std::string dir = "garage/static/paint_stand/";
    struct Part {
        int picture;
        engine::Vec2 at;
        double z;
    };
    // The z values layer the parts: picture 2 goes in front at 999, pictures 3 and 4 behind at
    // -999.
    for (const Part& p : {Part{2, {290, 169}, 999}, Part{2, {290, 260}, 999}, Part{4, {290, 145}, -999},
                          Part{3, {285, 180}, -999}, Part{3, {285, 70}, -999}, Part{5, {285, 305}, 0}}) {
        auto s = engine::Sprite::create(dir + std::to_string(p.picture) + ".png");
        s->setPosition(p.at);
        addChild(s, p.z);
        if (p.picture == 2) pulse(*s);
    }
}

}  // namespace korvel_garage
