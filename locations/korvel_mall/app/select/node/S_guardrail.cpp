/*
 * Answers a tap on the barrier with the shop's voice tip, two sounds, a particle, a rocking icon
 * and a small hop. The barrier's actions and the icon's run on separate nodes and both last 0.8 s.
 * _isTouch is set at the start of a tap and cleared by the last step of the barrier's own
 * sequence, so taps in between are swallowed.
 */
#include "locations/korvel_mall/app/select/node/S_guardrail.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/select/node/S_shopBarber.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_guardrail::ctor(const nlohmann::json& params) {
    common::S_baseCarpet::ctor(params);
    _categoryName = "s_guardrail";
    _ignoreDetect = false;
}

void S_guardrail::loadOther() {
    common::S_baseCarpet::loadOther();
    _icon = engine::Sprite::create("select/building_icon.png");
    _icon->setPosition(466, 56);
    addChild(_icon, 50);
}

bool S_guardrail::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    if (auto shop = _shop.lock()) shop->playTipVoice();
    zk::soundEffect().play("sfx26109060");
    loadParticle();
    // Must come before the new sequence: stopping the node's actions after it has started would
    // also drop the step that clears _isTouch, and later taps would do nothing.
    stopAllActions();
    zk::soundEffect().play("sfx26102052");
    using engine::Ease;
    using engine::Easing;
    if (_icon)
        _icon->runAction(engine::Sequence::create(
            {Ease::create(engine::RotateTo::create(0.2, 53), Easing(Easing::Curve::SineIn)),
             Ease::create(engine::RotateTo::create(0.2, 0), Easing(Easing::Curve::SineOut)),
             Ease::create(engine::RotateTo::create(0.2, 53), Easing(Easing::Curve::SineIn)),
             Ease::create(engine::RotateTo::create(0.2, 0), Easing(Easing::Curve::SineOut))}));
    // The squash is relative to the resting scale and ends on it: at scale 1 it goes to 1.02 by
    // 0.98, then back.
    const double sx = getScaleX();
    const double sy = getScaleY();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::JumpBy::create(0.2, {0, 0}, 2, 1),
                                        engine::ScaleTo::create(0.1, sx * 1.02, sy * 0.98),
                                        engine::ScaleTo::create(0.1, sx, sy), engine::DelayTime::create(0.4),
                                        engine::CallFunc::create([weak] {
                                            if (auto s = std::dynamic_pointer_cast<S_guardrail>(weak.lock()))
                                                s->_isTouch = false;
                                        })}));
    return true;
}

}  // namespace korvel_mall
