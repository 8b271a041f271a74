/*
 * Keeps the lit state in _isBright and derives the carpet's picture and the tap sound from it. A
 * touch arrives through changeTouchState, and bright flips the flag first so that both follow the
 * new state.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_carpet.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

std::string S_carpet::picture(bool bright) {
    return std::string("gamingshop/static/carpet/") + (bright ? "1.png" : "2.png");
}

void S_carpet::ctor(const nlohmann::json& params) {
    common::S_baseCarpet::ctor(params);
    _categoryName = "s_carpet";
    _ignoreDetect = true;
    _isBright = true;
    _imgName = picture(true);
}

void S_carpet::loadOther() {
    common::S_baseCarpet::loadOther();
    // The glow hangs on the root, so its position is in root units, and bright leaves it alone.
    if (common::WorldRoot* bg = common::ZimoTool::instance().rootNode()) {
        auto glow = engine::Sprite::create("gamingshop/static/carpet/light.png");
        glow->setPosition(kGlowX, kGlowY);
        bg->addChild(glow, kGlowDepth);
    }
}

void S_carpet::changeTouchState() { bright(); }

void S_carpet::bright() {
    _isBright = !_isBright;
    setPicture(picture(_isBright));
    zk::soundEffect().play(_isBright ? kBrightSound : kDarkSound);
}

}  // namespace korvel_mall::gamingshop
