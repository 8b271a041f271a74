/*
 * Gives the maze's star its maze picture before the base class loads the display, unless a picture
 * is already named.
 */
#include "locations/korvel_garage/app/garage/node/D_star.h"

#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"

namespace korvel_garage {

void D_star::loadDisplay() {
    if (_imgName.empty() && _tag == S_library_door::kMazeStarTag) _imgName = Labyrinth_gate::kStar;
    common::GenericItem::loadDisplay();
}

}  // namespace korvel_garage
