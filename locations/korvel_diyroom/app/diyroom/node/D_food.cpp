/*
 * Cooks raw food once; any other call returns false, status untouched.
 */
#include "locations/korvel_diyroom/app/diyroom/node/D_food.h"

namespace korvel_diyroom {

bool D_food::ripening(bool on) {
    if (!on || _status != kRaw) return false;
    setNodeStatus(kCooked);
    return true;
}

}  // namespace korvel_diyroom
