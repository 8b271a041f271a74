/*
 * Each drop on this invisible zone ends beside it, in the car park or on the floor, as
 * staticJudgeNode decides from the zone's tag and the item's category.
 */
#include "locations/korvel_garage/app/garage/node/S_normal.h"

#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"

namespace korvel_garage {

void S_normal::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_normal";
    _imgName.clear();
}

void S_normal::loadOther() {
    if (_contentSizeParam) setContentSize(*_contentSizeParam);
    setLocalZOrder(kPriorityZ);
}

bool S_normal::staticJudgeNode(common::DynamicNode& node, bool) {
    if (_tag == kSideTag) {
        common::ZimoTool::instance().placeNodeSide(*this, node);
        return true;
    }
    // A vehicle goes to the floor like other things when there is no current Main or its
    // _parkGarage no longer leads to a car park.
    if (node._categoryName == D_vehicle::kCategory)
        if (Main* m = Main::current())
            if (auto park = std::dynamic_pointer_cast<S_park_garage>(m->_parkGarage.lock())) {
                park->staticJudgeNode(node);
                return true;
            }
    placeFloor(node);
    return true;
}

}  // namespace korvel_garage
