/*
 * Seats a character on the toilet, starts the flush and keeps the door's sign in step. A new
 * sitter comes through judgeRoleNode, a restored one through initData, and roleTouchBegan undoes
 * the seating on pick-up.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_closestool.h"

#include "common/objects/RoleNode.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_toilet_door.h"

namespace korvel_mermaidpark {

namespace {

// Null without a main layer or a live door, so callers test the result.
S_toilet_door* door() {
    Main* m = Main::current();
    return m ? dynamic_cast<S_toilet_door*>(m->_toiletDoor.lock().get()) : nullptr;
}

}  // namespace

void S_closestool::ctor(const nlohmann::json& params) {
    common::S_baseClosestool::ctor(params);
    _categoryName = "s_closestool";
}

void S_closestool::onRender() {
    common::S_baseClosestool::onRender();
    if (Main* m = Main::current()) m->_closestool = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_closestool::initData() {
    common::RoleNode* sitter = restoreSitter();
    if (!sitter) return;
    sitter->sitAction();
    // Unlike in partNodeFall, a wide sitter is left holding what it was restored with.
    if (sitter->getCascadeBoundingBox().size.width < kFallWidth) sitter->setIgnoreDetect(true);
}

std::pair<engine::Vec2, double> S_closestool::judgeRoleNode(common::RoleNode& node, const engine::Vec2&) {
    const double dy = node.sitAction();
    node.play_amazed();
    // An adult whose pose lowers it by 10 ends at y 72 - 5 - 10 = 57.
    const engine::Vec2 at{kSeat.x, kSeat.y - (node._categoryName == "adult" ? kAdultLower : 0) - dy};
    partNodeFall(node);
    feedback();
    stopPumpAct();
    pumping(kFlushDelay);
    if (S_toilet_door* d = door()) d->changeStatus(S_toilet_door::kOccupied);
    return {at, kSitSize};
}

void S_closestool::partNodeFall(common::RoleNode& node) {
    // judgeRoleNode calls this after sitAction, so the seated figure is measured; exactly 240
    // counts as wide.
    if (node.getCascadeBoundingBox().size.width >= kFallWidth) node.roleNodeFall();
    else node.setIgnoreDetect(true);
}

void S_closestool::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->_status = 1;
    _canTouch = true;
    role->setIgnoreDetect();
    if (S_toilet_door* d = door()) d->changeStatus(S_toilet_door::kVacant);
    role->recovery();
}

}  // namespace korvel_mermaidpark
