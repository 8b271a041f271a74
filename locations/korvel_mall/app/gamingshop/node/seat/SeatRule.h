#pragma once

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"

namespace korvel_mall::gamingshop {

// The rule of the arcade's one-character seats (the racing bike, the massage chair, the
// VR chair). A character is taken when the seat is free and the middle of the bottom
// edge of its drop box, in the seat's own units, is not below the seat's bottom (y at
// least 0) and lies strictly inside the seat's width. Everything a seat does not take
// goes to the floor in front of it (placeFloor).
class SeatRule {
public:
    // The character the seat takes, or nullptr when the node goes to the floor.
    static common::RoleNode* takes(const common::StaticNode& seat, common::DynamicNode& node, bool free, double width);
    // The position that puts node's bottom centre on the seat point (its anchor offset
    // added), for placeNode.
    static engine::Vec2 anchored(const common::DynamicNode& node, engine::Vec2 seatPoint);
};

}  // namespace korvel_mall::gamingshop
