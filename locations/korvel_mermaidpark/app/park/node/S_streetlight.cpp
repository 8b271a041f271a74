/*
 * Switches a lamp between two pictures and fades a glow sprite behind it to match. loadLight makes
 * the glow and twinkleAct gives it an endless pulse; closeLight stops that pulse with everything
 * else running on the glow, which is why openLight starts it afresh. The squash in lampEvent runs
 * on the lamp itself, apart from the glow.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_streetlight.h"

#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/nodes/Sprite.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_streetlight::ctor(const nlohmann::json& params) {
    common::S_baseLamp::ctor(params);
    _categoryName = "s_streetlight";
    _anchor = engine::Vec2{0.5, 0};
    _imgName = picture(true);
}

std::string S_streetlight::picture(bool lit) const {
    // Tag 2 gives 2_1.png when lit and 2_2.png when dark.
    return "park/static/streetlight/" + std::to_string(_tag) + (lit ? "_1.png" : "_2.png");
}

void S_streetlight::onRender() {
    common::S_baseLamp::onRender();
    if (_tag == 2 && common::Tool::isEaster()) removeFromParent(true);
}

void S_streetlight::loadLight() {
    auto glow = engine::Sprite::create("park/static/streetlight/light.png");
    const engine::Size& s = getContentSize();
    glow->setPosition(s.width / 2, s.height - (_tag == 2 ? 50 : 20));
    glow->setOpacity(kGlowOpacity);
    addChild(glow, -1);
    _light = glow;
    twinkleAct();
}

void S_streetlight::twinkleAct() {
    if (!_light) return;
    // Four scalings of 0.4 to 0.5 s make one cycle of about 1.6 to 2 s; the random part keeps
    // lamps from pulsing in step.
    const double t = 0.4 + zk::N::random(0, 10) / 100.0;
    auto twinkle = engine::Repeat::forever(engine::Sequence::create({engine::ScaleTo::create(t, 1.05), engine::ScaleTo::create(t, 1),
                                                                     engine::ScaleTo::create(t, 0.95), engine::ScaleTo::create(t, 1)}));
    twinkle->setTag(kTwinkleTag);
    // Without this a second call would leave two loops setting the scale of the same glow.
    _light->stopActionByTag(kTwinkleTag);
    _light->runAction(twinkle);
}

void S_streetlight::lampEvent() {
    common::S_baseLamp::lampEvent();
    // The base event has already run by now, so a tap during the squash skips only a second
    // squash. _lampAct marks the one under way, and its last action clears it.
    if (_lampAct) return;
    const double s = _size / holderSize();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _lampAct = engine::Sequence::create({
        engine::ScaleTo::create(kSquashStep, 1.02 * s, 0.98 * s),
        engine::ScaleTo::create(kSquashStep, 1 * s, 1.02 * s),
        engine::ScaleTo::create(kSquashStep, s, s),
        engine::CallFunc::create([weak] {
            if (auto l = std::dynamic_pointer_cast<S_streetlight>(weak.lock())) l->_lampAct.reset();
        }),
    });
    runAction(_lampAct);
}

void S_streetlight::openLight() {
    zk::soundEffect().play("sfx26106006");
    setPicture(picture(true));
    twinkleAct();
    if (!_light) return;
    // Show has to come before the fade, because closeLight ends by hiding the glow.
    _light->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(kSwitchFade, kGlowOpacity)}));
}

void S_streetlight::closeLight() {
    zk::soundEffect().play("sfx26106005");
    setPicture(picture(false));
    if (!_light) return;
    _light->stopAllActions();
    _light->runAction(engine::Sequence::create({engine::FadeTo::create(kSwitchFade, 0), engine::Hide::create()}));
}

}  // namespace korvel_mermaidpark
