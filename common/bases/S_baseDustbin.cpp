/*
 * Filters what a bin accepts and finishes its fall: staticJudgeNode asks canSwallow, then leaves
 * the item to the bin's own drop. A drop that uses jumpIn ends in swallowed.
 */
#include "common/bases/S_baseDustbin.h"

#include <functional>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"

namespace common {

bool S_baseDustbin::staticJudgeNode(DynamicNode& node, bool) {
    if (!canSwallow(node)) return false;
    return drop(node);
}

bool S_baseDustbin::canSwallow(DynamicNode& node) const { return node.isItem() && !node.judgeIgnoreDustbin(); }

void S_baseDustbin::createParticle() {
    auto p = Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    // The effect sits 20 units above the middle, at y 70 for a bin 100 high.
    p->setPosition(s.width / 2, s.height / 2 + 20);
    p->setLocalZOrder(1001);
}

void S_baseDustbin::feedback(std::function<void()> cb) { ActionFn::feedback(*this, 1, 1, _squashTime, std::move(cb)); }

void S_baseDustbin::placeToFloor(DynamicNode& node) { placeFloor(node, kFloorOffset); }

void S_baseDustbin::takeIn(DynamicNode& node) { Swallow::takeIn(node); }

void S_baseDustbin::jumpIn(DynamicNode& node, double scale, const JumpIn& how) {
    Swallow::jumpIn(*this, node, scale, how, [](StaticNode& bin, DynamicNode& item) {
        if (auto* b = dynamic_cast<S_baseDustbin*>(&bin)) b->swallowed(item);
    });
}

void S_baseDustbin::swallowed(DynamicNode& node) {
    createParticle();
    feedback();
    _dropping = false;
    // Comes last, because removal may release the item's last owner and node must not be used
    // after that.
    node.removeFromParent(true);
}

}  // namespace common
