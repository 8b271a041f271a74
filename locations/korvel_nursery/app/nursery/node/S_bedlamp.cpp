/*
 * Shows a glow at the middle of the lamp and passes the effect calls on to it; until loadOther has
 * made the glow, those calls do nothing and isLit is false.
 */
#include "locations/korvel_nursery/app/nursery/node/S_bedlamp.h"

#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/LampGlow.h"

namespace korvel_nursery {

void S_bedlamp::onRender() {
    // Registered before the base onRender, so code run by that call can already find the lamp.
    if (Main* m = Main::current()) m->_bedlamp = std::static_pointer_cast<S_bedlamp>(shared_from_this());
    common::GenericStatic::onRender();
}

void S_bedlamp::loadOther() {
    _glow = LampGlow::create("nursery/static/bed1/2/light.png");
    _glow->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(_glow, 1);
}

void S_bedlamp::startEffect(double speed) {
    if (_glow) _glow->startEffect(speed);
}

void S_bedlamp::stopEffect() {
    if (_glow) _glow->stopEffect();
}

bool S_bedlamp::isLit() const { return _glow && _glow->isLit(); }

}  // namespace korvel_nursery
