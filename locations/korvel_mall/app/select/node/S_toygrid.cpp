/*
 * Decides which leg a character raises from where its feet stand, and hands the character over to
 * the world root. Drops and restored characters take the same path: a feet point at the bottom
 * centre is found, legRule looks up the cell, and the parent is changed with the grid passed along
 * as holder. Picking the character up resets its legs. All points are in the grid's own units, so
 * they must be taken before the parent changes.
 */
#include "locations/korvel_mall/app/select/node/S_toygrid.h"

#include <cmath>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall {

const std::array<S_toygrid::Cell, S_toygrid::kCells> S_toygrid::kCellTable{{
    {{42, 77}, 22, 31},
    {{109, 105}, 29, 18},
    {{106, 44}, 32, 26},
    {{180, 79}, 23, 15},
    {{251, 109}, 26, 22},
    {{248, 45}, 29, 28},
    {{316, 82}, 27, 19},
    {{388, 107}, 28, 20},
    {{387, 46}, 26, 29},
    {{457, 76}, 27, 30},
}};

void S_toygrid::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_toygrid";
    _canPlaceRole = true;
}

void S_toygrid::loadOther() {
    // The grid itself draws nothing: its painted copy lies on the world root under every
    // other thing on the floor, and the grid takes the picture's size.
    auto probe = engine::Sprite::create(kPicture);
    // The probe is made only to read the picture's size and is not added to any node.
    const engine::Size size = probe->getContentSize();
    setContentSize(size);
    _paint = common::ZimoTool::instance().childToMainLayerBg(kPicture, *this, {size.width / 2, size.height / 2}, 1, kPaintZ);
}

std::optional<int> S_toygrid::cellAt(const engine::Vec2& p, double d) {
    // The reach widens with the stance, so neighbours can overlap and table order decides. For p
    // (75, 90) and d 10, cell 1 misses (33 is not below 22 + 10) and cell 2 holds it (34 < 29 +
    // 10). With d 20 cell 1 already holds it, 33 < 42, and wins.
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = kCellTable[static_cast<std::size_t>(i)];
        if (std::abs(c.centre.x - p.x) < c.halfWidth + d && std::abs(c.centre.y - p.y) < c.halfHeight + kFootReachY) return i + 1;
    }
    return std::nullopt;
}

std::optional<int> S_toygrid::legFor(const engine::Vec2& p, double d) {
    const std::optional<int> cell = cellAt(p, d);
    if (!cell) return std::nullopt;
    const Cell& c = kCellTable[static_cast<std::size_t>(*cell - 1)];
    // Feet right of the centre raise the right leg; left of it, or exactly on it, the left one. At
    // x 60 in cell 1, centred on 42, that is the right leg.
    return c.centre.x < p.x ? common::RoleNode::kRightLegPart : common::RoleNode::kLeftLegPart;
}

void S_toygrid::legRule(common::RoleNode& role, const engine::Vec2& p, bool atBuild) {
    engine::Node* left = role.getLeftLeg();
    engine::Node* right = role.getRightLeg();
    // Half the distance between the legs is the stance half-width; with a leg missing it is 0 and
    // only the cell's own width counts. Off the cells the legs are left alone.
    const double d = left && right ? std::abs(right->getPositionX() - left->getPositionX()) / 2 : 0;
    if (const std::optional<int> leg = legFor(p, d)) role.legRaiseAction(*leg, atBuild);
}

// The things are gathered first and moved in a second loop, because changing parents while walking
// getChildren would alter the list being walked.
void S_toygrid::initData() {
    std::vector<std::shared_ptr<common::DynamicNode>> things;
    for (const auto& child : getChildren()) {
        auto thing = std::dynamic_pointer_cast<common::DynamicNode>(child);
        if (!thing || thing->myType().empty()) continue;
        if (auto* role = dynamic_cast<common::RoleNode*>(thing.get())) {
            const engine::Vec2 feet = role->getPosition() - common::Tool::getChangeAnchorOffset(*role, {0.5, 0});
            legRule(*role, feet, true);
        }
        things.push_back(thing);
    }
    common::ZimoTool& zt = common::ZimoTool::instance();
    for (const auto& thing : things) zt.changeParentToRootNode(*thing, *this, thing->getPosition(), true);
}

bool S_toygrid::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // The top has no limit: feet above the grid's height are still accepted, while the left, right
    // and bottom edges themselves are refused. Items and refused points return false before
    // anything is changed.
    if (!role || !node.isRole() || p.x <= 0 || p.x >= getContentSize().width || p.y <= 0) return false;
    legRule(*role, p, false);
    // This turns the feet point back into a position for the node's own anchor, the reverse of the
    // subtraction in initData.
    const engine::Vec2 at = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    common::PlaceParams params;
    params.pos = at;
    params.high = 0;
    node.placeNode(this, params);
    common::ZimoTool::instance().changeParentToRootNode(node, *this, at);
    return true;
}

void S_toygrid::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->recovery();
    role->resetLegs();
}

}  // namespace korvel_mall
