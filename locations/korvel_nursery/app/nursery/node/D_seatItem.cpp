/*
 * Sets _canPlaceRole after the generic setup, whatever the params say.
 */
#include "locations/korvel_nursery/app/nursery/node/D_seatItem.h"

namespace korvel_nursery {

void D_seatItem::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _canPlaceRole = true;
}

}  // namespace korvel_nursery
