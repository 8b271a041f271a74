/*
 * Stands dropped characters on the step's top edge and counts those on it. loadOther publishes the
 * step through the main layer, and getRoleNum works from the current children, so no separate
 * count has to be kept.
 */
#include "locations/korvel_home/app/home/node/S_step.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"

namespace korvel_home {

void S_step::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_step";
    _canPlaceRole = true;
    // A picture name that is already set wins; otherwise the tag picks it, so tag 2 gives
    // home/static/step/2.png.
    if (_imgName.empty()) _imgName = "home/static/step/" + std::to_string(_tag) + ".png";
}

void S_step::loadOther() {
    if (Main* main = Main::current()) main->_step = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_step::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isRole()) return false;
    const common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    engine::Vec2 p = box.bottom;
    if (p.x < 0 || p.x > getContentSize().width) return false;
    // The test above uses the unclamped middle; here the whole box is pulled onto the step, so a
    // character 40 wide dropped at x 5 stands at x 20.
    common::Tool::limitNodePos(p, box.width / 2, getContentSize().width - box.width / 2);
    p.y = getContentSize().height;
    common::PlaceParams params;
    params.z = kRoleZ;
    params.high = kRoleHop;
    placeBottomAt(node, p, params);
    return true;
}

int S_step::getRoleNum() const {
    int n = 0;
    for (const auto& child : getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(child.get()); o && o->isRole() && !o->isCleanedUp()) ++n;
    return n;
}

}  // namespace korvel_home
