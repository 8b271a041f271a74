#include "locations/korvel_nursery/app/nursery/node/S_ufolamp.h"

#include "engine/nodes/Sprite.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/LampGlow.h"
#include "zk/screen/V.h"

namespace korvel_nursery {

void S_ufolamp::loadOther() {
    const engine::Size s = getContentSize();
    _lamp = LampGlow::create("nursery/static/ufo/lamp.png");
    _lamp->setPosition({s.width / 2, s.height / 2});
    addChild(_lamp, 1);
    _head = engine::Sprite::create("nursery/static/ufo/head.png");
    _head->setPosition({s.width / 2, s.height});
    _head->setVisible(false);
    addChild(_head, 2);
}

bool S_ufolamp::onTouchBegan2(double, double, const engine::TouchEvent&) {
    Main* m = Main::current();
    if (_isTouch || !m || !getParent()) return true;
    _isTouch = true;
    m->_ufo = std::static_pointer_cast<S_ufolamp>(shared_from_this());
    // The line the lamp hangs from, reaching up out of view.
    auto line = engine::Sprite::create("nursery/static/ufo/line.png");
    line->setAnchorPoint({0.5, 0});
    line->setPosition({getPositionX(), getPositionY() + getContentSize().height * getScaleY()});
    getParent()->addChild(line, getLocalZOrder());
    m->_ufoLine = line;
    // The beam under the lamp, lit while the show runs.
    auto beam = engine::Sprite::create("nursery/static/ufo/mask.png");
    beam->setAnchorPoint({0.5, 1});
    beam->setPosition({getPositionX(), getPositionY()});
    getParent()->addChild(beam, getLocalZOrder() - 1);
    _mask = beam;
    _lamp->startEffect();
    _head->setVisible(true);
    // Up out of view: the show's end lowers it by half a screen.
    setVisible(false);
    setPositionY(getPositionY() + zk::V::ch());
    m->startUfoEffeft();
    return true;
}

void S_ufolamp::stopShowLight() {
    if (_lamp) _lamp->stopEffect();
    if (auto beam = _mask.lock()) beam->removeFromParent();
    _mask.reset();
}

void S_ufolamp::hideHead() {
    if (_head) _head->setVisible(false);
}

}  // namespace korvel_nursery
