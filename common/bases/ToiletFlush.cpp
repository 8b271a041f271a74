/*
 * Plays a flush as two separate actions: the water's movement runs on the water sprite, the
 * sound's timing on the bowl. pumping starts both with the same delay, so the sound begins as the
 * water starts to rise. _pumpAct doubles as the running flag, and is cleared both at the natural
 * end and by stop.
 */
#include "common/bases/ToiletFlush.h"

#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace common {

void ToiletFlush::pumping(const std::string& framesFolder, double time) {
    if (_pumpAct) return;
    const double w = _bowl.getContentSize().width;
    _water = engine::Sprite::create(framesFolder + "1.png");
    _water->setPosition({w / 2, 36});
    // At scale 0 the water stays unseen during the delay.
    _water->setScale(0);
    _bowl.addChild(_water, kWaterZ);
    zk::A::cycle({{"image", framesFolder, 3, 0.1}}).at(_water);
    playSound(time);
    // After the delay: 0.5 s up, 0.2 s held, 0.5 s down, which makes the 1.2 s of kLength.
    _pumpAct = zk::A::line({{"delay", time},
                            zk::A::together({{"easing", "sineOut", {"moveTo", 0.5, engine::Vec2{w / 2, 72}}},
                                             {"scaleTo", 0.5, 1}}),
                            {"delay", 0.2},
                            zk::A::together({{"easing", "sineIn", {"moveTo", 0.5, engine::Vec2{w / 2, 40}}},
                                             {"scaleTo", 0.5, 0.4}}),
                            {"fn",
                             [this] {
                                 // The flush has ended: the water goes with its actions.
                                 _pumpAct.reset();
                                 if (_water) _water->removeFromParent();
                                 _water.reset();
                             }}})
                   .at(_water);
}

// Ends the water only; the sound action is on the bowl and carries on.
void ToiletFlush::stop() {
    if (!_pumpAct) return;
    _pumpAct.reset();
    if (_water) _water->removeFromParent();
    _water.reset();
}

void ToiletFlush::playSound(std::optional<double> time) {
    // A new request replaces a sound still waiting for its delay, so the two do not both play.
    if (_sndAct) _bowl.stopAction(_sndAct);
    _sndAct = zk::A::line({{"delay", time.value_or(1)},
                           {"fn",
                            [this] {
                                // The handle is kept for 1 s after a sound starts. A request 0.5 s
                                // after the start cancels the step that forgets it, so the earlier
                                // sound is faded out here; once the handle is forgotten, nothing
                                // is faded.
                                if (_waterSnd != zk::kEmptySoundHandle) zk::sound().voiceFadeOut(_waterSnd, kFadeTime);
                                _waterSnd = zk::soundEffect().play(kSound);
                            }},
                           {"delay", 1},
                           {"fn", [this] { _waterSnd = zk::kEmptySoundHandle; }}})
                  .at(&_bowl);
}

}  // namespace common
