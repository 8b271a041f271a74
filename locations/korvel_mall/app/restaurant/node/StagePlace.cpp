#include "locations/korvel_mall/app/restaurant/node/StagePlace.h"

#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"

namespace korvel_mall::restaurant {

StagePlace::StagePlace() { _canPlaceRole = true; }

std::shared_ptr<common::RoleNode> StagePlace::performer() const {
    for (const auto& child : getChildren())
        if (auto role = std::dynamic_pointer_cast<common::RoleNode>(child); role && role->isRole()) return role;
    return nullptr;
}

bool StagePlace::staticJudgeNode(common::DynamicNode& node, bool) { return takePerformer(node); }

bool StagePlace::takePerformer(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || !role->isRole() || performer()) return false;
    // One let go from a seat or a bed stands up to perform.
    if (role->_status != 1) role->recovery();
    placeBottomAt(*role, spot());
    startPerforming(*role, true);
    trackIn(*role);
    return true;
}

void StagePlace::initData() {
    if (auto role = performer()) startPerforming(*role, false);
}

void StagePlace::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // The tracks start while the restaurant is built, after its layout: a performer
    // restored with the layout brings its track in once they play.
    if (auto role = performer(); role && _track == 0) trackIn(*role);
}

void StagePlace::trackIn(common::RoleNode& role) {
    Main* main = Main::current();
    if (!main) return;
    _track = trackOf(role);
    main->voiceIn(_track);
}

void StagePlace::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->getParent() != this) return;
    stopPerforming(*role);
    if (_track == 0) return;
    if (Main* main = Main::current()) main->voiceOut(_track);
    _track = 0;
}

}  // namespace korvel_mall::restaurant
