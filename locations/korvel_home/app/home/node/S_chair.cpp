/*
 * Decides where a node dropped on a dining chair ends up. staticJudgeNode measures the drop,
 * recounts the seat and tries to place a character or an item on it. What the seat does not take
 * goes to notTaken, which offers it to the desk registered in Main or puts it on the floor.
 * resetSeats has to run before either dealWith method, because both trust _seats.
 */
#include "locations/korvel_home/app/home/node/S_chair.h"

#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/services/Globals.h"

namespace korvel_home {

void S_chair::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_chair";
    // seat() indexes kSeats with _tag - 1 and has no check of its own, so a tag outside the table
    // becomes 1 here, before the picture name is built from it.
    if (_tag < 1 || _tag > static_cast<int>(kSeats.size())) _tag = 1;
    _sizeX = common::Params::number(params, "sizeX", 1);
    _canPlaceRole = true;
    _imgName = "home/static/chair/" + std::to_string(_tag) + ".png";
}

void S_chair::loadOther() {
    if (_tag == 1) addPictures(*this, {{"home/static/chair/1_2.png", {48.4, 10.3}, -1}});
    // Multiplies the scale already set, so a second call would stretch the chair again.
    setScaleX(getScaleX() * _sizeX);
}

void S_chair::initData() {
    // A character saved on the chair sits again (its record keeps its seated place).
    for (const auto& c : getChildren())
        if (auto* role = dynamic_cast<common::RoleNode*>(c.get()); role && role->_status == 1) role->sitAction();
}

engine::Rect S_chair::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    if (_tag == 1) return box;
    // With the left edge at 100, tag 2 takes drops from x 130 to 204 and tag 3 from 100 to 174.
    return {box.minX() + (_tag == 2 ? kDropBoxShift : 0), box.minY(), kDropBoxWidth, kDropBoxHeight};
}

// Items leave the count at 0, so several can share the seat and a character can still sit down
// among them.
void S_chair::resetSeats() {
    _seats = 0;
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->isRole()) _seats = 1;
}

bool S_chair::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 pos = referencePoint(node);
    resetSeats();
    // The one refusal: past this line the answer is true, whether the chair, the desk or the floor
    // gets the node.
    if (_tag == 1 && pos.x < kRefuseLeft) return false;
    if (pos.x > kSeatLeft && pos.x < getContentSize().width && pos.y > 0) {
        if (node.isRole() ? dealWithRoleNode(node, pos) : dealWithDynamicNode(node, pos)) return true;
    }
    notTaken(node, pos);
    return true;
}

std::optional<engine::Vec2> S_chair::dealWithRoleNode(common::DynamicNode& node, const engine::Vec2&) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status != 1 || _seats != 0) return std::nullopt;
    _seats = 1;
    // The offset is measured at the size it will sit at, before the seated pose.
    const double oldX = role->getScaleX(), oldY = role->getScaleY();
    role->setScale(role->_size / _size);
    const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(*role, {0.5, 0});
    // The old scale returns before sitAction, so the temporary size serves the measurement only.
    role->setScale(oldX, oldY);
    const double drop = role->sitAction();
    // For tag 1, x is (24 + 76) / 2 = 50; a drop of 10 from sitAction gives y 76 - 10 = 66.
    const engine::Vec2 point{(seat().minX + seat().maxX) / 2, seat().minY - drop};
    common::PlaceParams p;
    p.pos = point + offset;
    role->placeNode(this, p);
    return point;
}

std::optional<engine::Vec2> S_chair::dealWithDynamicNode(common::DynamicNode& node, const engine::Vec2& pos) {
    if (!node.isItem() || _seats != 0) return std::nullopt;
    engine::Vec2 point = pos;
    // On a tag 2 chair a drop at (120, 60) is moved to (92, 77).
    common::Tool::limitNodePos(point, seat().minX, seat().maxX, seat().minY, seat().maxY);
    placeBottomAt(node, point);
    return point;
}

void S_chair::notTaken(common::DynamicNode& node, const engine::Vec2& pos) {
    const double leftEdge = node.getWorldBoundingBox().minX();
    const double chairLeft = getWorldBoundingBox().minX();
    // With a tag 2 chair's left edge at 300, a node whose left edge is at 270 is offered to the
    // desk, while one at 250 goes on to the next test.
    if (_tag == 3 || (_tag == 2 && leftEdge > chairLeft - kSideStep)) {
        Main* m = Main::current();
        auto desk = m ? m->_dinnerDesk.lock() : nullptr;
        // Main holds the desk weakly, so it may be gone; then, or when the desk refuses, the node
        // lands in front of the chair.
        if (!desk || !desk->staticJudgeNode(node)) placeInFront(node);
        return;
    }
    if (_tag == 2 && pos.x > kRefuseLeft) {
        common::ZimoTool& zt = common::ZimoTool::instance();
        engine::Vec2 floor = zt.getFloorPoint(node);
        // A drop at pos.x 10 moves 50 to the left, one at -30 only 10.
        floor.x -= kSideStep + pos.x;
        node.setParam("z", nullptr);
        if (auto* role = dynamic_cast<common::RoleNode*>(&node)) role->downAction(floor);
        common::PlaceParams p;
        p.pos = floor;
        zt.placeNodeToFloor(&node, p);
        return;
    }
    placeInFront(node);
}

void S_chair::placeInFront(common::DynamicNode& node) {
    placeFloor(node, kFrontDrop * zk::Globals::instance().Y_FACTOR);
}

void S_chair::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    // Standing again: the character's own recovery straightens its legs.
    role->recovery();
}

}  // namespace korvel_home
