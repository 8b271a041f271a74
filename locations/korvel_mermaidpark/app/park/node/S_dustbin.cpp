/*
 * Judges what happens to a node dropped on the bin and runs the fall of an item it swallows.
 * staticJudgeNode tries its outcomes in a fixed order: refuse, swallow through drop, pass to the
 * stage when the bin stands on a platform, and otherwise put on the floor. drop makes the item a
 * child of the bin and animates it; the item is removed only in the callback that ends the fall,
 * and _dropping stays true until then. The shade is a separate black sprite that night and daytime
 * fade in and out.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/core/PlanHandle.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
    _imgName = "park/static/dustbin/1.png";
}

void S_dustbin::onEnterTransitionFinish() {
    if (Main* main = Main::current()) main->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

void S_dustbin::loadOther() {
    // All these pictures share kFrontZ, which leaves the low orders free for a falling item to
    // pass behind them.
    auto add = [this](const std::string& name, engine::Vec2 pos, engine::Vec2 anchor) {
        auto s = engine::Sprite::create(name);
        s->setAnchorPoint(anchor);
        s->setPosition(pos);
        addChild(s, kFrontZ);
        return s;
    };
    add("park/static/dustbin/2.png", {0, 0}, {0, 0});
    _mask_n = add("park/static/dustbin/n_1.png", {0, 0}, {0, 0});
    _mask_n->setColor({0, 0, 0});
    // The shade starts transparent and hidden, so the first night fades up from nothing.
    _mask_n->setOpacity(0);
    _mask_n->setVisible(false);
    add("park/static/dustbin/3.png", {25.8, 5.1}, {0.5, 0.5});
}

engine::Rect S_dustbin::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows and the origin stays, so the extra reach is at the top: a box 100 high
    // becomes 130.
    box.size.height *= kBoxHeightFactor;
    return box;
}

bool S_dustbin::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect cascade = node.getCascadeBoundingBox();
    const common::DropBox box = common::DropBox::of(*this, cascade);
    const double px = box.bottom.x, py = box.bottom.y;
    const double w = cascade.size.width;
    const double bw = getWorldBoundingBox().size.width;
    if (node.isRole() && px > bw) return false;
    // The width test amounts to w < bw: in a bin 200 wide an item of 150 fits (75 < 100), one of
    // 200 does not (100 < 100 fails).
    if (node.isItem() && 0.5 * w < bw / 2 && py > 0 && !node.judgeIgnoreDustbin()) {
        // Set here because drop does not set them itself; the item must not be handled again while
        // it falls.
        node._ignoreTouch = true;
        node._ignoreDetect = true;
        return drop(node);
    }
    Main* main = Main::current();
    auto* holder = dynamic_cast<common::SceneObject*>(getParent());
    // On a platform the stage's answer is returned as it is; if the stage is gone, the floor
    // placement below applies.
    if (holder && holder->_categoryName == "s_platform" && main)
        if (auto stage = main->_stage.lock()) return stage->staticJudgeNode(node);
    // Moves the item by just what it lacks: at px 25 it goes 15 to the right.
    if (node.isItem() && px < kMinFloorX) node.setPositionX(node.getPositionX() + (kMinFloorX - px));
    placeToFloor(node);
    return true;
}

bool S_dustbin::drop(common::DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    engine::Node* from = node.getParent();
    const engine::Vec2 bottom = node.getPosition() - common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    // Worked out before changeParent, while the position still refers to the old parent. It is the
    // item's bottom middle, hence the anchor {0.5, 0} set before q is applied.
    const engine::Vec2 q = from ? convertToNodeSpace(from->convertToWorldSpace(bottom)) : bottom;
    const double cw = getContentSize().width;
    // The number counts quarters of the width: in a bin 200 wide, q.x 80 gives 1 and a landing at
    // 50, q.x 130 gives 3 and 150. The exact middle goes left.
    const int placeNum = q.x <= cw / 2 ? 1 : 3;
    takeIn(node);
    node.changeParent(this, kFrontZ);
    node.setAnchorPoint({0.5, 0});
    node.setPosition(q);
    node.setScale(node._size);
    std::weak_ptr<engine::Node> bin = weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    node.runAction(engine::Sequence::create({
        engine::Spawn::create({engine::JumpTo::create(kFallTime, {cw * placeNum / 4, kFallY}, kFallHop, 1),
                               engine::ScaleTo::create(kFallTime, kFallShrink * node._size)}),
        engine::CallFunc::create([bin, item, placeNum] {
            auto b = std::dynamic_pointer_cast<S_dustbin>(bin.lock());
            auto n = item.lock();
            if (!b || !n) return;
            b->createParticle(placeNum);
            b->feedback();
            b->_dropping = false;
            n->removeFromParent(true);
        }),
    }));
    // The fall lasts 0.3 s, so for its last 0.1 s the item is behind the front pictures and seems
    // to sink into the bin.
    zk::PlanHandle::start(node, [item] {
        if (auto n = item.lock()) n->setLocalZOrder(1);
    }, kBehindFrontAfter);
    return true;
}

void S_dustbin::createParticle(int placeNum) {
    auto p = common::Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    p->setPosition(s.width * placeNum / 4, s.height / 2 + 20);
    p->setLocalZOrder(kFrontZ + 1);
}

void S_dustbin::night() {
    // Stops a daytime fade still running, whose closing Hide would otherwise make the new shade
    // vanish.
    _mask_n->stopAllActions();
    _mask_n->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(1, kNightOpacity)}));
}

void S_dustbin::daytime() {
    _mask_n->stopAllActions();
    // Hide comes last, or the fade could not be seen.
    _mask_n->runAction(engine::Sequence::create({engine::FadeTo::create(1, 0), engine::Hide::create()}));
}

}  // namespace korvel_mermaidpark
