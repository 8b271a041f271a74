/*
 * Reads the pot's bench offset after the generic item has taken the same params.
 */
#include "locations/korvel_mall/com/node/D_pot.h"

#include "common/records/Params.h"

namespace korvel_mall {

void D_pot::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _benchOffsetY = common::Params::number(params, "benchOffsetY", 0);
}

}  // namespace korvel_mall
