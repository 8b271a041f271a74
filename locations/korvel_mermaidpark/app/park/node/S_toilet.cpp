/*
 * Builds the cabin out of stacked sprites and settles what happens to things dropped on it,
 * restored in it or picked up from it. loadOther creates the night picture, which night and
 * daytime then fade in and out; until it exists both return at once. initData enters the cabin in
 * the current Main's night list and adjusts the characters that are its children at that moment,
 * so a character attached later is not adjusted there.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_toilet.h"

#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

namespace korvel_mermaidpark {

void S_toilet::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_toilet";
    _imgName = "park/static/toilet/base.png";
    _canPlaceRole = true;
}

void S_toilet::loadOther() {
    auto add = [this](const char* picture, engine::Vec2 at, double z, double scale = 1) {
        auto s = engine::Sprite::create(picture);
        s->setPosition(at);
        s->setScale(scale);
        addChild(s, z);
        return s;
    };
    add("park/static/toilet/top.png", {155.93, 286.66}, 8000, 1.3);
    add("park/static/toilet/top_shadow.png", {155.93, 280}, 7950, 1.3);
    const engine::Size size = getContentSize();
    add("park/static/toilet/front.png", {size.width / 2, size.height / 2}, 500);
    _nightNode = add("park/static/toilet/front_n.png", {27, 24}, 501);
    _nightNode->setAnchorPoint({1, 0});
    _nightNode->setOpacity(0);
    _nightNode->setVisible(false);
}

void S_toilet::initData() {
    if (Main* m = Main::current()) m->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
    for (const auto& child : getChildren()) {
        auto* role = dynamic_cast<common::RoleNode*>(child.get());
        if (!role || !role->isRole()) continue;
        const engine::Vec2 off = common::Tool::getChangeAnchorOffset(*role, {0.5, 0});
        // The scale is set outright, not multiplied onto the current one, so a second run would
        // not shrink the character further: with _size equal to holderSize() the result is 0.8
        // each time. The wheelchair below is hidden at any height.
        if (role->_position.y - off.y <= kInsideTop) role->setScale(kInsideScale * role->_size / role->holderSize());
        if (role->hasWheelchair()) role->hideWheelchair();
    }
}

void S_toilet::night() {
    if (!_nightNode) return;
    // A daytime fade still running would end in Hide and take the picture away during the night,
    // so it is stopped first.
    _nightNode->stopAllActions();
    _nightNode->setVisible(true);
    _nightNode->runAction(engine::FadeTo::create(kNightFade, 255));
}

void S_toilet::daytime() {
    if (!_nightNode) return;
    _nightNode->stopAllActions();
    _nightNode->runAction(engine::Sequence::create({engine::FadeTo::create(kNightFade, 0), engine::Hide::create()}));
}

bool S_toilet::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect box = node.getCascadeBoundingBox();
    const engine::Vec2 left = convertToNodeSpace({box.minX(), box.minY()});
    const engine::Vec2 right = convertToNodeSpace({box.maxX(), box.minY()});
    const double w = right.x - left.x;
    const double px = (left.x + right.x) / 2;
    // px + w / 2 comes out as the right edge: left 280 and right 320 give px 300, w 40 and a sum
    // of 320, which is past 315.
    if (px + w / 2 > kWidth) {
        // Clear the cabin's right side: the node's bottom-right corner moves to where its
        // anchor was.
        const engine::Vec2 off = common::Tool::getChangeAnchorOffset(node, {1, 0});
        node.setPositionX(node.getPositionX() - off.x);
    }
    placeFloor(node, kFloorDisy);
    return true;
}

void S_toilet::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Status 1 is the standing state, so a character already in it keeps its legs and wheelchair
    // as they are.
    if (!role || role->_status == 1) return;
    if (role->hasWheelchair()) role->showWheelchair();
    role->_status = 1;
    role->resetLegs();
}

}  // namespace korvel_mermaidpark
