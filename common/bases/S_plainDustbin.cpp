/*
 * Decides whether an item's bottom middle is over the bin, and makes an accepted item jump in with
 * a sound.
 */
#include "common/bases/S_plainDustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_plainDustbin::ctor(const nlohmann::json& params) {
    S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
}

void S_plainDustbin::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseDustbin::loadDisplay();
}

bool S_plainDustbin::drop(DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    takeIn(node);
    // Ends any movement still running on the item, so that it does not compete with the jump.
    node.stopAllActions();
    jumpIn(node, fallScale(node),
           {.z = 1000, .insideY = kInsideY, .time = kFallTime, .hop = kHop, .shrink = 0.5, .behindAfter = kBehindAfter});
    return true;
}

// Virtual, so a derived bin can start the fall at another scale.
double S_plainDustbin::fallScale(const DynamicNode& node) const { return node._size; }

bool S_plainDustbin::staticJudgeNode(DynamicNode& node, bool behind) {
    const engine::Rect box = node.getWorldBoundingBox();
    // For a bin box from x 100 to 200, an item from 180 to 240 overlaps it, but its middle at 210
    // is outside, so it is refused.
    if (!getInteractiveBox().containsPoint({box.midX(), box.minY()})) return false;
    return S_baseDustbin::staticJudgeNode(node, behind);
}

}  // namespace common
