/*
 * Extends the inherited facade with a signboard plate at z 8 and, while isChristmas() holds, a
 * garland over it at z 9.
 */
#include "locations/korvel_mall/app/select/node/Dessertshop.h"

#include "common/tool/Tool.h"

namespace korvel_mall {

void Dessertshop::loadDisplay() {
    PictureFront::loadDisplay();
    auto base = engine::Sprite::create(folder() + "signboard_base.png");
    base->setAnchorPoint({0, 0});
    base->setPosition(-14, 258);
    addChild(base, 8);
    if (common::Tool::isChristmas()) {
        auto garland = common::Tool::loadChristmasDecorate(4);
        garland->setPosition(282, 255);
        addChild(garland, 9);
    }
}

}  // namespace korvel_mall
