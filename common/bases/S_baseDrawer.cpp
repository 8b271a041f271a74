/*
 * Runs a drawer's sound and move, keeping _sliding true until the move ends or stopSlide cuts it
 * short.
 */
#include "common/bases/S_baseDrawer.h"

#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseDrawer::slide(bool out, zk::Step move, Done done) {
    stopSlide();
    zk::soundEffect().play(out ? kOpenSound : kCloseSound);
    _sliding = true;
    _slideAct = zk::A::line({std::move(move), {"fn", [this, done] {
                                                   // Cleared first, so done already finds isSliding()
                                                   // false.
                                                   _sliding = false;
                                                   if (done) done();
                                               }}})
                    .at(this);
}

void S_baseDrawer::slideAtOnce(bool out, Done done) {
    stopSlide();
    zk::soundEffect().play(out ? kOpenSound : kCloseSound);
    if (done) done();
}

// A stopped action never reaches its fn step, so done does not run and the flag is cleared here.
void S_baseDrawer::stopSlide() {
    if (_slideAct) stopAction(_slideAct);
    _slideAct.reset();
    _sliding = false;
}

}  // namespace common
