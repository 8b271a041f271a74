/*
 * Squashes the board on a tap; _isTouch swallows further taps until the animation's callback
 * clears it, so squashes cannot pile up. The callback holds a weak pointer because the board may
 * be gone by then.
 */
#include "locations/korvel_mall/app/select/node/S_signboard.h"

#include "common/tool/ActionFn.h"

namespace korvel_mall {

void S_signboard::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_signboard";
    _ignoreDetect = true;
}

bool S_signboard::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    common::ActionFn::slowAction(*this, kSquashTime, 1, [weak] {
        if (auto self = std::dynamic_pointer_cast<S_signboard>(weak.lock())) self->_isTouch = false;
    });
    return true;
}

}  // namespace korvel_mall
