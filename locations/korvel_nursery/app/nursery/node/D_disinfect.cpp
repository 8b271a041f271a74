/*
 * Puts the shared heater on a movable item, resumes heating after a build, and keeps two depths
 * while the door is open: the raised one on the node and the item's own in _keptZ.
 */
#include "locations/korvel_nursery/app/nursery/node/D_disinfect.h"

#include "locations/korvel_nursery/app/nursery/node/S_disinfect_door.h"

namespace korvel_nursery {

void D_disinfect::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    if (_imgName.empty()) _imgName = "nursery/static/disinfect/1.png";
}

void D_disinfect::loadOther() { loadHeater(*this); }

void D_disinfect::initData() {
    auto door = std::dynamic_pointer_cast<S_disinfect_door>(_door.lock());
    if (!door || door->_status != S_disinfect_door::kClosed) return;
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get());
            item && item->isItem() && bottomOf(*item) <= kBottomLine) {
            doWork();
            return;
        }
}

void D_disinfect::doorShown(bool open) {
    // Testing _keptZ makes a repeated open harmless: depth 5 becomes 1005 once, not 2005, and
    // closing brings back 5.
    if (open && !_keptZ) {
        _keptZ = getLocalZOrder();
        setLocalZOrder(*_keptZ + kOpenDoorRise);
    } else if (!open && _keptZ) {
        setLocalZOrder(*_keptZ);
        _keptZ.reset();
    }
}

void D_disinfect::updateNodeData(std::optional<engine::Vec2> savePosition) {
    // Carried or placed anew, it takes the depth it is given from then on.
    if (_keptZ && getLocalZOrder() != *_keptZ + kOpenDoorRise) _keptZ.reset();
    if (!_keptZ) return common::GenericItem::updateNodeData(savePosition);
    const double shown = getLocalZOrder();
    // The base save has to see the item's own depth, so 1005 drops to 5 just for that call.
    setLocalZOrder(*_keptZ);
    common::GenericItem::updateNodeData(savePosition);
    setLocalZOrder(shown);
}

}  // namespace korvel_nursery
