/*
 * Tests a dropped node in order, from the free flag and the role type to its place in the seat,
 * and keeps no state, so the caller tracks who sits where.
 */
#include "locations/korvel_mall/app/gamingshop/node/seat/SeatRule.h"

#include "common/tool/Tool.h"

namespace korvel_mall::gamingshop {

common::RoleNode* SeatRule::takes(const common::StaticNode& seat, common::DynamicNode& node, bool free, double width) {
    if (!free || !node.isRole()) return nullptr;
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return nullptr;
    const engine::Vec2 p = seat.referencePoint(node, true);
    // With width 100, x = 0 and x = 100 are refused, while x = 1 with y = 0 is taken.
    if (p.y < 0 || p.x <= 0 || p.x >= width) return nullptr;
    return role;
}

engine::Vec2 SeatRule::anchored(const common::DynamicNode& node, engine::Vec2 seatPoint) {
    return seatPoint + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
}

}  // namespace korvel_mall::gamingshop
