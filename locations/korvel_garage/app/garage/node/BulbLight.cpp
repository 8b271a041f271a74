/*
 * Shows one light as two bulb pictures that change together, with the size, places and pictures
 * supplied by look().
 */
#include "locations/korvel_garage/app/garage/node/BulbLight.h"

#include "zk/actions/A.h"

namespace korvel_garage {

void BulbLight::loadParts() {
    const Look& l = look();
    setContentSize(l.size);
    loadFrame();
    _lightTab.clear();
    for (double x : {l.x1, l.x2}) {
        auto bulb = engine::Sprite::create(isOn() ? l.on : l.off);
        bulb->setPosition({x, l.size.height / 2 - 30});
        addChild(bulb);
        _lightTab.push_back(bulb);
    }
}

void BulbLight::showLook(bool on) {
    for (const auto& b : _lightTab) b->setPicture(on ? look().on : look().off);
}

void BulbLight::tapFeedback(std::function<void()> done) {
    // Each step scales to a value computed from _size, not from the current scale, so repeated
    // taps do not add up. done runs after 0.3 seconds.
    const double s = _size;
    zk::A::line({{"scaleTo", 0.1, s, 0.995 * s},
                 {"scaleTo", 0.1, s, 1.005 * s},
                 {"scaleTo", 0.1, s, s},
                 {"fn", std::move(done)}})
        .at(this);
}

}  // namespace korvel_garage
