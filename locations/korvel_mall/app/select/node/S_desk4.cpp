/*
 * Splits drops by kind: an item lands on the table top, anything else on the floor, and both count
 * as accepted.
 */
#include "locations/korvel_mall/app/select/node/S_desk4.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"

namespace korvel_mall {

bool S_desk4::staticJudgeNode(common::DynamicNode& node, bool behind) {
    if (!node.isItem()) {
        placeFloor(node, 0, behind);
        return true;
    }
    engine::Vec2 b = referencePoint(node);
    const double w = getContentSize().width;
    // On a table narrower than 40 the inner max keeps the upper bound at kEdge, since clamp needs
    // low <= high.
    b.x = std::clamp(b.x, kEdge, std::max(kEdge, w - kEdge));
    b.y = kTopY;
    placeBottomAt(node, b);
    return true;
}

}  // namespace korvel_mall
