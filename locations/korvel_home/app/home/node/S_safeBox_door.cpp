/*
 * Switches the door between its two places in one step, with a sound and a new picture; closing
 * adds a brief squash, during which _isDoorMove stays true.
 */
#include "locations/korvel_home/app/home/node/S_safeBox_door.h"

#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_safeBox_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    setPosition(_openPos);
    setPicture(picture(kOpen));
    // The record keeps the closed place even while the door stands open.
    updateNodeData(_closePos);
    _isDoorMove = false;
}

void S_safeBox_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    setPosition(_closePos);
    setPicture(picture(kClosed));
    _isDoorMove = true;
    // Read before the squash so the door returns to its exact scale: 1, 0.97, 1.
    const double sx = getScaleX(), sy = getScaleY();
    zk::A::at(this, {{"delay", kSaveDelay},
                     {"fn", [this] { updateNodeData(_closePos); }},
                     {"scaleTo", kSquashTime, sx * kSquash, sy * kSquash},
                     {"scaleTo", kBackTime, sx, sy},
                     {"fn", [this] { _isDoorMove = false; }}});
}

}  // namespace korvel_home
