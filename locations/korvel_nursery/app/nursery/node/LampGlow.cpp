/*
 * Makes a hidden glow and pulses it between opacity 255 and 160; _lit, visibility and the running
 * action change together.
 */
#include "locations/korvel_nursery/app/nursery/node/LampGlow.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

namespace korvel_nursery {

std::shared_ptr<LampGlow> LampGlow::create(const std::string& picture) {
    auto g = std::make_shared<LampGlow>();
    g->setPicture(picture);
    g->setVisible(false);
    return g;
}

void LampGlow::startEffect(double speed) {
    _lit = true;
    // Without this, a second start would stack another pulse on the first.
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    // At speed 0.6 a full pulse takes 1.2 s.
    runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(speed, 160), engine::FadeTo::create(speed, 255)})));
}

void LampGlow::stopEffect() {
    _lit = false;
    stopAllActions();
    setVisible(false);
}

}  // namespace korvel_nursery
