/*
 * Ties a box to the mountain that holds it and fades its glow in and out. Rendering and placing
 * both end in the same registration, since either can be the moment the box has a mountain as its
 * parent. The glow sprite is made on the first opening and reused afterwards.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_box.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"

namespace korvel_mermaidpark {

void D_box::onRender() {
    common::GenericItem::onRender();
    registerWithMountain();
}

void D_box::placeNode(engine::Node* parent, const common::PlaceParams& params) {
    common::GenericItem::placeNode(parent, params);
    registerWithMountain();
}

void D_box::registerWithMountain() {
    // Under a parent of another type the cast gives null and nothing is registered.
    if (auto* m = dynamic_cast<S_mountain*>(getParent())) m->_box = std::static_pointer_cast<D_box>(shared_from_this());
}

void D_box::openLight() {
    if (!_light) {
        _light = engine::Sprite::create(kLightPicture);
        const engine::Size s = getContentSize();
        _light->setPosition(s.width / 2, s.height / 2);
        // Starts transparent so that the first fade-in has something to fade from.
        _light->setOpacity(0);
        addChild(_light, kLightZ);
    }
    // A closing fade still running ends in Hide, which would put out the light just opened.
    _light->stopAllActions();
    _light->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(kLightTime)}));
    _isShowEff = true;
    // The box can be taken out once it glows.
    _ignoreTouch = false;
}

void D_box::closeLight() {
    _isShowEff = false;
    // Closed before it was ever opened, the box has no light to fade.
    if (!_light) return;
    _light->stopAllActions();
    _light->runAction(engine::Sequence::create({engine::FadeOut::create(kLightTime), engine::Hide::create()}));
}

}  // namespace korvel_mermaidpark
