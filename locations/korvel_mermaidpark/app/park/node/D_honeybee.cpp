/*
 * Builds the bee and ends its flight by clearing the flag and stopping the action tagged kMoveTag.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_honeybee.h"

namespace korvel_mermaidpark {

void D_honeybee::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_honeybee";
}

void D_honeybee::stopFlyAni() {
    _isFlying = false;
    stopActionByTag(kMoveTag);
}

}  // namespace korvel_mermaidpark
