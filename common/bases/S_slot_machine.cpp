#include "common/bases/S_slot_machine.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"

namespace common {
namespace {
constexpr const char* kCoinPicture = "common/money/coin5.png";
// The dropped coin starts this far above the slot.
constexpr double kDropHeight = 60;
constexpr double kCoinZ = 100;
// A type-2 slot takes the coin edge-on (narrowed), the others flat.
constexpr double kEdgeOnScaleX = 0.3;
constexpr double kCoinScale = 0.5;
}  // namespace

bool S_slot_machine::clickSlotCoin() {
    if (isBusy()) return false;
    _isPlaying = startState();
    autoDroppedCoin();
    return true;
}

bool S_slot_machine::slot(DynamicNode& coin) {
    if (isBusy()) return false;
    _isPlaying = startState();
    doSlotAction(coin);
    return true;
}

void S_slot_machine::coinIn() { slotEndEvent(); }

void S_slot_machine::autoDroppedCoin() {
    auto coin = engine::Sprite::create(kCoinPicture);
    coin->setScale(kCoinScale);
    if (_slotType == 2) coin->setScaleX(kCoinScale * kEdgeOnScaleX);
    coin->setPosition({_slotPos.x, _slotPos.y + kDropHeight});
    addChild(coin, kCoinZ);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    coin->runAction(engine::Sequence::create({
        engine::MoveTo::create(kCoinDropTime, _slotPos),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<S_slot_machine>(weak.lock())) self->coinIn();
        }),
        engine::RemoveSelf::create(),
    }));
}

void S_slot_machine::doSlotAction(DynamicNode& coin) {
    // The coin is spent: its record leaves the layout, and the node that slides into the
    // slot is no longer a saved object.
    ZimoTool::instance().removeData(coin);
    coin.clearNodeData();
    auto keep = std::static_pointer_cast<engine::Node>(coin.shared_from_this());
    // The coin moves onto the machine (keeping its place on screen) and slides in.
    const engine::Vec2 world = coin.getParent() ? coin.getParent()->convertToWorldSpace(coin.getPosition())
                                                : coin.getPosition();
    coin.stopAllActions();
    coin._ignoreTouch = true;
    if (coin.getParent()) coin.removeFromParent();
    addChild(keep, kCoinZ);
    coin.setPosition(convertToNodeSpace(world));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    coin.runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveTo::create(kCoinDropTime, _slotPos),
                               engine::ScaleTo::create(kCoinDropTime, kCoinScale)}),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<S_slot_machine>(weak.lock())) self->coinIn();
        }),
        engine::RemoveSelf::create(),
    }));
}

bool S_slot_machine::isSlotCoin(const DynamicNode& node) {
    return node._categoryName == "d_coin" && node._tag == kCoinTag;
}

bool S_slot_machine::staticJudgeNode(DynamicNode& node, bool behind) {
    if (isSlotCoin(node)) {
        if (slot(node)) return true;
        // Refused (busy): the coin falls in front of the machine and keeps its record.
        placeFloor(node);
        return true;
    }
    return machineJudgeNode(node, behind);
}

bool S_slot_machine::machineJudgeNode(DynamicNode& node, bool behind) {
    placeFloor(node, 0, behind);
    return true;
}

}  // namespace common
