/*
 * Seats one standing character at a time: staticJudgeNode checks node and seat, asks judgeRoleNode
 * for place and size, then places the character. _canTouch and the weak _sitter record together
 * who holds the seat.
 */
#include "common/bases/S_baseClosestool.h"

#include "common/objects/RoleNode.h"
#include "zk/actions/A.h"

namespace common {

void S_baseClosestool::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _categoryName = "s_closestool";
    if (_imgName.empty()) _imgName = kPicture;
    // It holds a character: a table index ties the sitter to it between visits.
    _canPlaceRole = true;
}

void S_baseClosestool::refreshSeat() {
    if (_canTouch) return;
    auto sitter = _sitter.lock();
    // The seat is free again once the sitter no longer exists or hangs under another parent.
    if (!sitter || sitter->getParent() != this) _canTouch = true;
}

RoleNode* S_baseClosestool::restoreSitter() {
    for (const auto& child : getChildren()) {
        auto role = std::dynamic_pointer_cast<RoleNode>(child);
        if (!role || !role->isRole()) continue;
        _sitter = role;
        _canTouch = false;
        return role.get();
    }
    return nullptr;
}

bool S_baseClosestool::staticJudgeNode(DynamicNode& node, bool) {
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (!role || !node.isRole() || role->_status != 1) return false;
    // Has to come before the _canTouch test, or a seat whose sitter has left would go on refusing
    // characters.
    refreshSeat();
    if (!_canTouch) return false;
    const auto [pos, size] = judgeRoleNode(*role, referencePoint(node));
    _canTouch = false;
    _sitter = std::static_pointer_cast<DynamicNode>(node.shared_from_this());
    PlaceParams params;
    params.size = size;
    placeBottomAt(node, pos, params);
    return true;
}

void S_baseClosestool::feedback() {
    // With _size 1 and holderSize() 2, s is 0.5: the seat goes to 0.55 by 0.475 and settles at
    // 0.5.
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", 0.1, 1.1 * s, 0.95 * s}, {"scaleTo", 0.05, s}}).at(this);
}

}  // namespace common
