/*
 * Keeps _upright and the rotation in step; in the overload with a state, values other than 2
 * change nothing.
 */
#include "locations/korvel_garage/app/garage/node/D_skate.h"

namespace korvel_garage {

void D_skate::changeState() {
    _upright = !_upright;
    setRotation(0);
}

void D_skate::changeState(int state) {
    if (state != 2) return;
    _upright = false;
    setRotation(kFlatAngle);
}

}  // namespace korvel_garage
