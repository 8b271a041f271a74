/*
 * Switches a neon light between lit and dark by running one tagged action on its overlay. The
 * state flips at once, while _isPlaying is cleared when the action ends.
 */
#include "locations/korvel_mall/com/node/NeonLight.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void NeonLight::playStateSound() const { zk::soundEffect().play(isLit() ? kOnSound : kOffSound); }

void NeonLight::switchState() {
    _state = _state == 2 ? 1 : 2;
    playStateSound();
    // The overlay holds the action and the light holds the overlay, so a strong pointer here would
    // form a cycle while the action runs.
    std::weak_ptr<NeonLight> weak = weak_from_this();
    auto done = engine::CallFunc::create([weak] {
        if (auto self = weak.lock()) self->_isPlaying = false;
    });
    if (!_lightNode) {
        _isPlaying = false;
        return;
    }
    _lightNode->stopActionByTag(kSwitchTag);
    engine::ActionPtr act;
    if (_state == 2) {
        act = engine::Sequence::create({engine::FadeTo::create(_fadeOutTime, 0), engine::Hide::create(), done});
    } else {
        // A fade stopped halfway leaves the overlay partly transparent, so full opacity is
        // restored first.
        _lightNode->setVisible(true);
        _lightNode->setOpacity(255);
        // The overlay shows for 0.05 s, is hidden for 0.1 s and then stays on, so _isPlaying
        // clears after about 0.15 s.
        act = _flicker ? engine::Sequence::create({engine::DelayTime::create(kFlickerOff), engine::Hide::create(),
                                                   engine::DelayTime::create(kFlickerOn), engine::Show::create(), done})
                       : engine::Sequence::create({done});
    }
    act->setTag(kSwitchTag);
    _lightNode->runAction(act);
}

}  // namespace korvel_mall
