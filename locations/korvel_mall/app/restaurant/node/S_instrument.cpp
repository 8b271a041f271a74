/*
 * Taps switch one track of the running main layer by fading its volume, without starting or
 * stopping the sound itself, and the note particles and _isPlaying change along with it.
 */
#include "locations/korvel_mall/app/restaurant/node/S_instrument.h"

#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::restaurant {

void S_instrument::onEnterTransitionFinish() {
    common::GenericStatic::onEnterTransitionFinish();
    if (_onAtEntry) setPlaying(true);
}

bool S_instrument::onTouchBegan2(double, double, const engine::TouchEvent&) {
    setPlaying(!_isPlaying);
    return true;
}

void S_instrument::setPlaying(bool on) {
    Main* main = Main::current();
    // Tracks count from 1, so track 1 reads entry 0. Without a layer or a matching entry nothing
    // changes, _isPlaying included.
    if (!main || _track < 1 || _track > main->_musicTable.size()) return;
    _isPlaying = on;
    zk::sound().voiceFadeTo(main->_musicTable[_track - 1], on ? 1 : 0, kFadeTime);
    const engine::Size& s = getContentSize();
    if (on) main->loadInstrumentsParticle(*this, kNoteParticle, {s.width / 2, s.height});
    else main->stopInstrumentsParticle(*this);
}

}  // namespace korvel_mall::restaurant
