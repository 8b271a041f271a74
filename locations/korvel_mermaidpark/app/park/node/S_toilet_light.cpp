/*
 * Lays a glow sprite over the lamp picture and shows or hides it on each tap. The tap passes
 * through bright, which restores the resting scale, to switchLight, which moves _state on and
 * plays the matching sound.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_light.h"

#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_toilet_light::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_toilet_light";
    _imgName = "park/static/toilet/light/1.png";
    _ignoreDetect = true;
}

void S_toilet_light::onRender() {
    common::StaticNode::onRender();
    setAnchorPoint({0.5, 0});
}

void S_toilet_light::loadOther() {
    _lightNode = engine::Sprite::create("park/static/toilet/light/1_1.png");
    _lightNode->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(_lightNode);
}

bool S_toilet_light::onTouchBegan2(double, double, const engine::TouchEvent&) {
    bright();
    return true;
}

void S_toilet_light::bright() {
    setScale(_size / holderSize());
    switchLight(*this);
}

void S_toilet_light::switchLight(S_toilet_light& light) {
    // The glow is already showing before the first tap, so an unset state counts as glowing: 0
    // becomes 1, then 2, and the light goes dark. The next tap gives 2 % 2 + 1 = 1 and lights it
    // again.
    if (light._state == 0) light._state = kGlowing;
    light._state = light._state % 2 + 1;
    if (light._state == kDark) {
        zk::soundEffect().play(kOffSound);
        if (light._lightNode) light._lightNode->setVisible(false);
    } else {
        zk::soundEffect().play(kOnSound);
        if (light._lightNode) light._lightNode->setVisible(true);
    }
}

}  // namespace korvel_mermaidpark
