#include "common/bases/S_baseDustbin.h"

#include <functional>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"

namespace common {

bool S_baseDustbin::staticJudgeNode(DynamicNode& node, bool) {
    if (!canSwallow(node)) return false;
    return drop(node);
}

bool S_baseDustbin::canSwallow(DynamicNode& node) const { return node.isItem() && !node.judgeIgnoreDustbin(); }

void S_baseDustbin::createParticle() {
    auto p = Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    p->setPosition(s.width / 2, s.height / 2 + 20);
    p->setLocalZOrder(1001);
}

void S_baseDustbin::feedback(std::function<void()> cb) { ActionFn::feedback(*this, 1, 1, _squashTime, std::move(cb)); }

void S_baseDustbin::placeToFloor(DynamicNode& node) { placeFloor(node, kFloorOffset); }

void S_baseDustbin::takeIn(DynamicNode& node) {
    ZimoTool::instance().removeData(node);
    // The item is no longer saved while it falls in and is squashed away, nor is
    // anything it holds (a piece standing on it goes with it).
    std::function<void(engine::Node&)> forget = [&forget](engine::Node& n) {
        if (auto* o = dynamic_cast<SceneObject*>(&n)) o->clearNodeData();
        for (const auto& c : n.getChildren()) forget(*c);
    };
    forget(node);
    node._ignoreTouch = true;
    node._ignoreDetect = true;
}

void S_baseDustbin::jumpIn(DynamicNode& node, double scale, const JumpIn& how) {
    const engine::Vec2 bottom = referencePoint(node);
    node.changeParent(this, how.z);
    node.setAnchorPoint({0.5, 0});
    node.setPosition(bottom);
    node.setScale(scale);
    const engine::Size& size = getContentSize();
    std::weak_ptr<engine::Node> bin = weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    zk::A::at(&node, {{"union", {"jumpTo", how.time, engine::Vec2{size.width / 2 + how.offsetX, how.insideY}, how.hop, 1},
                       {"scaleTo", how.time, scale * how.shrink}},
                      {"fn", [bin, item] {
                           auto b = std::dynamic_pointer_cast<S_baseDustbin>(bin.lock());
                           auto n = std::dynamic_pointer_cast<DynamicNode>(item.lock());
                           if (b && n) b->swallowed(*n);
                       }}});
    zk::PlanHandle::start(node, [item] {
        if (auto n = item.lock()) n->setLocalZOrder(1);
    }, how.behindAfter);
}

void S_baseDustbin::swallowed(DynamicNode& node) {
    createParticle();
    feedback();
    _dropping = false;
    node.removeFromParent(true);
}

}  // namespace common
