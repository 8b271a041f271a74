#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_baseDustbin::ctor(params);
    _categoryName = "s_dustbin";
    _imgName = "gamingshop/static/dustbin.png";
}

bool S_dustbin::drop(common::DynamicNode& node) {
    _dropping = true;
    zk::soundEffect().play(kDropSound);
    takeIn(node);
    node.stopAllActions();
    jumpIn(node, node._size,
           {.z = 1000, .insideY = kInsideY, .time = kFallTime, .hop = kHop, .shrink = 0.5, .behindAfter = kBehindAfter});
    return true;
}

bool S_dustbin::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Rect box = node.getWorldBoundingBox();
    if (!getInteractiveBox().containsPoint({box.midX(), box.minY()})) return false;
    return common::S_baseDustbin::staticJudgeNode(node, behind);
}

}  // namespace korvel_mall::gamingshop
