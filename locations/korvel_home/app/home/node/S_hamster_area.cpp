/*
 * Keeps drops on the hamster corner from being refused: each one is placed inside the fence,
 * dropped from above it, or set down beside it, and staticJudgeNode returns true in all three
 * cases. The choice rests on whether the node is an item and where its bottom lies against the
 * area's width. Once rendered, the area also registers itself with the current Main, if there is
 * one.
 */
#include "locations/korvel_home/app/home/node/S_hamster_area.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_hamster_area::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_hamster_area";
    _ignoreTouch = true;
}

void S_hamster_area::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current()) main->_hamsterArea = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_hamster_area::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
    addPictures(*this, {{"home/static/hamsterarea/fence.png", {332.4, 78.4}, 0}});
}

bool S_hamster_area::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 ref = referencePoint(node, true);
    if (node.isItem() && ref.x < kSize.width) {
        double w = referenceWidth(node, true);
        // The limits are drawn in by half the width, so the whole item stays between x 200 and
        // 450: one 60 wide is kept at 230 to 420.
        common::Tool::limitNodePos(ref, 200 + w / 2, 450 - w / 2, 10, 50);
        placeBottomAt(node, ref);
        return true;
    }
    if (ref.x >= 0 && ref.x <= kSize.width) placeFixPos(node);
    else placeNodeSide(node);
    return true;
}

void S_hamster_area::placeFixPos(common::DynamicNode& node, double disy) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root || !node.getParent()) return;
    const double scale = root->getScaleX();
    // Keep the world x; put the bottom at the root's y + disy, in world units.
    double targetBottom = root->getPositionY() + disy * scale;
    engine::Vec2 anchorWorld = node.getParent()->convertToWorldSpace(node.getPosition());
    // The anchor is shifted by the gap between the wanted and the present bottom, so the result
    // holds wherever the anchor sits in the node. With the root at y 20 and scale 0.5, a disy of
    // 150 gives a bottom of 20 + 75 = 95.
    anchorWorld.y += targetBottom - node.getBottomY();
    node.setPosition(node.getParent()->convertToNodeSpace(anchorWorld));
    node._judgeNode = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    node.placeFloor();
}

void S_hamster_area::placeNodeSide(common::DynamicNode& node) {
    common::ZimoTool::instance().placeNodeSide(*this, node);
}

}  // namespace korvel_home
