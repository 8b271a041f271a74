/*
 * Passes a tap on to the first block pile among its children and swallows further taps while busy;
 * S_blocks clears the flag when the jump is over.
 */
#include "locations/korvel_mall/app/toyshop/node/S_blocks_desk.h"

#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"

namespace korvel_mall::toyshop {

void S_blocks_desk::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    _categoryName = "s_blocks_desk";
}

bool S_blocks_desk::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    for (const auto& c : getChildren())
        if (auto* pile = dynamic_cast<S_blocks*>(c.get())) {
            // Set before the call, because an empty pile clears it again inside blocksAction.
            _isTouch = true;
            pile->blocksAction();
            return true;
        }
    return false;
}

}  // namespace korvel_mall::toyshop
