/*
 * Toggles a tap and passes the change on to the sink that is its parent.
 */
#include "common/bases/S_tap.h"

#include "common/bases/S_baseSink.h"
#include "common/objects/generic/DefaultPicture.h"

namespace common {

void S_tap::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    // Set after the base ctor so that a status from the record cannot leave the tap running.
    _status = kClosed;
}

void S_tap::loadDisplay() {
    if (_imgName.empty()) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

void S_tap::loadOther() {
    if (auto* sink = dynamic_cast<S_baseSink*>(getParent()))
        sink->_tap = std::static_pointer_cast<StaticNode>(shared_from_this());
}

// Mode and status number the looks differently: mode 2 closes, while status 2 is open.
void S_tap::openOrClose(int mode) { _status = mode == kClosedLook ? kClosed : kOpen; }

bool S_tap::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (!turnsWater()) return false;
    touchEvent();
    return true;
}

void S_tap::touchEvent() {
    // The state changes first; the water then follows the new one. Without a sink as parent only
    // the status changes.
    openOrClose(isOpen() ? kClosedLook : 1);
    auto* sink = dynamic_cast<S_baseSink*>(getParent());
    if (!sink) return;
    if (isOpen()) sink->waterFlowsOut();
    else sink->stopWater();
}

}  // namespace common
