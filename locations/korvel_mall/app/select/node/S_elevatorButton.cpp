/*
 * Passes a finished tap to the main layer's elevator popup, or does nothing without a main layer.
 */
#include "locations/korvel_mall/app/select/node/S_elevatorButton.h"

#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {

void S_elevatorButton::onTouchEnded2(double, double, const engine::TouchEvent&) {
    if (Main* m = Main::current()) m->loadElevatorPopup();
}

}  // namespace korvel_mall
