/*
 * Puts the mountain's unsolved flag in place first, then hands the reset to the base layer.
 */
#include "locations/korvel_mermaidpark/app/park/layer/ButtonLayer.h"

#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"

namespace korvel_mermaidpark {

void Button::onRefreshButton() {
    S_mountain::setActiveFlag(S_mountain::kUnsolved);
    common::BaseButtonLayer::onRefreshButton();
}

}  // namespace korvel_mermaidpark
