/*
 * Offers a drop to the drawers in the order they joined, with the floor as fallback, so the answer
 * is true either way.
 */
#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"

namespace korvel_diyroom {

std::optional<bool> StorageFurniture::forwardLogic(common::DynamicNode& node, bool) {
    // A drawer that is gone or hangs under another parent is skipped before it is asked.
    for (const auto& weak : _drawers)
        if (auto drawer = weak.lock(); drawer && drawer->getParent() == this && drawer->judgeDetect(node)) return true;
    placeFloor(node);
    return true;
}

}  // namespace korvel_diyroom
