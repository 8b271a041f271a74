/*
 * Builds a lamp from two sprites, a bulb and a beam hanging under it, and swings the whole node
 * without end. Opening and closing the light only shows or hides the beam, so the swing goes on in
 * either state. The bulb has to be loaded before the beam, which is placed by the node's size.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_spotlight.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "zk/random/N.h"

namespace korvel_mall::gamingshop {

void S_spotlight::ctor(const nlohmann::json& params) {
    common::S_baseLamp::ctor(params);
    _categoryName = "s_spotlight";
}

// Mirroring works on the sprites kept by loadLamp and loadLight, so it comes after the base
// rendering.
void S_spotlight::onRender() {
    common::S_baseLamp::onRender();
    dealWithFilp();
    doRotateAction();
}

void S_spotlight::loadLamp() {
    auto bulb = engine::Sprite::create("gamingshop/static/spotlight/1.png");
    // The spotlight draws no picture of its own: its box is its lamp's, so that a tap on
    // the lamp switches it (the beam hangs below and takes no taps).
    if (getContentSize().width <= 0 || getContentSize().height <= 0) setContentSize(bulb->getContentSize());
    const engine::Size& s = getContentSize();
    bulb->setPosition(s.width / 2, s.height / 2);
    addChild(bulb, 2);
    _bulb = bulb;
}

void S_spotlight::loadLight() {
    auto beam = engine::Sprite::create("gamingshop/static/spotlight/light.png");
    beam->setAnchorPoint({0.5, 1});
    beam->setPosition(getContentSize().width / 2, 0);
    addChild(beam, 1);
    _light = beam;
}

void S_spotlight::openLight() {
    if (_light) _light->setVisible(true);
}

void S_spotlight::closeLight() {
    if (_light) _light->setVisible(false);
}

// Flipping mirrors each picture in place without moving it, so the beam also gets a new x.
void S_spotlight::dealWithFilp() {
    if (!_isFlipX) return;
    for (const auto& n : {_bulb, _light})
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(n)) sprite->setFlippedX(true);
    if (_light) _light->setPositionX(kFlipLightX);
}

// One swing takes twice _swingTime. The back angle grows with it: 2 s gives -3 degrees and 4 s
// gives -6, while the other end stays at 5. A repeated call keeps the drawn time and replaces the
// running swing through its tag.
void S_spotlight::doRotateAction() {
    if (_swingTime <= 0) _swingTime = zk::N::random(15, 40) * 0.1;
    const double t = _swingTime;
    auto swing = engine::Repeat::forever(engine::Sequence::create(
        {engine::RotateTo::create(t, kSwingBackFactor * t), engine::RotateTo::create(t, kSwingTo)}));
    swing->setTag(kSwingTag);
    stopActionByTag(kSwingTag);
    runAction(swing);
}

}  // namespace korvel_mall::gamingshop
