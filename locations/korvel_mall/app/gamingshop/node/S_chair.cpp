/*
 * Seats roles and items on a bench, one per seat. Each drop first rebuilds _seats from the
 * children, then a role or item handler claims a free seat and returns the bench with the point; a
 * null parent sends the thing to the floor. roleTouchBegan prepares a seated role for its next
 * drop by making it stand again.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_chair.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr double kSeatY = 45;
}

void S_chair::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_chair";
    _imgName = "gamingshop/static/chair_" + std::to_string(_tag) + ".png";
    _canPlaceRole = true;
    _seats.assign(_tag == 1 || _tag == 4 || _tag == 6 ? 2 : 1, 0);
}

// On a two-seat bench x 125 already belongs to seat 2.
int S_chair::seatOf(double x) const { return seatCount() == 2 && x >= kBandMiddle ? 2 : 1; }

void S_chair::resetSeats() {
    std::fill(_seats.begin(), _seats.end(), 0);
    for (const auto& child : getChildren()) {
        auto* o = dynamic_cast<common::SceneObject*>(child.get());
        // Children without a type and static ones, such as plain pictures, do not take up a seat.
        if (!o || o->myType().empty() || o->isStatic()) continue;
        _seats[static_cast<std::size_t>(seatOf(o->getPositionX()) - 1)] = 1;
    }
}

S_chair::Placement S_chair::dealWithRoleNode(common::StaticNode* parent, engine::Vec2 point,
                                             common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Only a role with status 1 can sit; roleTouchBegan restores that status when the role is
    // touched.
    if (!role || role->_status != 1) return {parent, point};
    // Seats at 62.5 and 187.5 on a two-seat bench, at 125 on a one-seat bench.
    const double spacing = (kBandMinX + kBandMaxX) / (2.0 * seatCount());
    int seat = 1;
    if (seatCount() == 2 && point.x >= 2 * spacing) seat = 2;
    point.x = seat == 1 ? spacing : 3 * spacing;
    point.y = kSeatY;
    auto& flag = _seats[static_cast<std::size_t>(seat - 1)];
    if (flag) return {parent, point};
    flag = 1;
    // sitAction runs only once the seat is claimed, and the amount it returns lowers the role from
    // seat height 45.
    point.y -= role->sitAction();
    return {this, point};
}

S_chair::Placement S_chair::dealWithDynamicNode(common::StaticNode* parent, engine::Vec2 point,
                                                common::DynamicNode&) {
    const int seat = seatOf(point.x);
    // The seat is chosen from the raw point, before it is limited to the band.
    auto& flag = _seats[static_cast<std::size_t>(seat - 1)];
    if (flag) return {parent, point};
    flag = 1;
    common::Tool::limitNodePos(point, kBandMinX, kBandMaxX, kBandMinY, kBandMaxY);
    return {this, point};
}

bool S_chair::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 point = referencePoint(node);
    // Must come before the handlers, which trust the flags; otherwise a seat whose occupant was
    // taken away would stay blocked.
    resetSeats();
    Placement placed{nullptr, point};
    if (point.x > 0 && point.x < getContentSize().width) {
        if (node.isRole()) placed = dealWithRoleNode(nullptr, point, node);
        else if (node.isItem()) placed = dealWithDynamicNode(nullptr, point, node);
    }
    if (placed.first) {
        common::PlaceParams params;
        // The seat point is meant for the thing's bottom centre, so the offset to its own anchor
        // is added.
        params.pos = placed.second + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        node.placeNode(this, params);
        return true;
    }
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    placeFloor(node, root && root->getPositionY() > 10 ? 9 : 2);
    return true;
}

void S_chair::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->_status = 1;
    role->getLeftLeg();
    role->getRightLeg();
    for (int part : {common::RoleNode::kLeftLegPart, common::RoleNode::kRightLegPart}) {
        auto it = role->_parts.find(part);
        auto leg = it == role->_parts.end() ? nullptr : it->second.lock();
        if (!leg) continue;
        // Undoes the seated pose of the legs; a leg that is not there is skipped.
        leg->setRotation(0);
        leg->setPosition(role->legRestPosition(part));
    }
}

}  // namespace korvel_mall::gamingshop
