/*
 * Passes the show's start and stop on to a glow picture chosen by the lamp's tag, and ignores them
 * while there is no glow.
 */
#include "locations/korvel_nursery/app/nursery/node/S_starlamp.h"

#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/LampGlow.h"

namespace korvel_nursery {

void S_starlamp::onRender() {
    if (Main* m = Main::current())
        m->_effectNodes.push_back(std::static_pointer_cast<S_starlamp>(shared_from_this()));
    common::GenericStatic::onRender();
}

void S_starlamp::loadOther() {
    _glow = LampGlow::create("nursery/static/starlamp/" + std::to_string(_tag) + "_light.png");
    // Centred in the lamp's own units; as a child the glow then follows the lamp.
    _glow->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(_glow, 1);
}

bool S_starlamp::startLampEffect() {
    if (_glow) _glow->startEffect();
    // The answer is true even when there is no glow to start.
    return true;
}

void S_starlamp::stopEffect() {
    if (_glow) _glow->stopEffect();
}

bool S_starlamp::isLit() const { return _glow && _glow->isLit(); }

}  // namespace korvel_nursery
