/*
 * Passes a tap on the desk to the running salon's layer, which owns the popup.
 */
#include "locations/korvel_mall/app/beautyroom/node/S_nail_desk.h"

#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"

namespace korvel_mall::beautyroom {

bool S_nail_desk::onTouchBegan2(double, double, const engine::TouchEvent&) {
    Main* main = Main::current();
    // False means no salon is running; true is returned even if the popup could not be made.
    if (!main) return false;
    main->loadNailPopup();
    return true;
}

}  // namespace korvel_mall::beautyroom
