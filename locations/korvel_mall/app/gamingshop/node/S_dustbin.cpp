#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"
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
    common::Tool::changeAnchorP(node, {0.5, 0});
    common::Tool::resetParent(node, *this, 1000, node._size);
    std::weak_ptr<engine::Node> bin = weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    zk::A::at(&node, {{"union", {"jumpTo", kFallTime, engine::Vec2{getContentSize().width / 2, kInsideY}, kHop, 1},
                       {"scaleTo", kFallTime, 0.5 * node._size}},
                      {"fn", [bin, item] {
                           auto b = std::dynamic_pointer_cast<S_dustbin>(bin.lock());
                           auto n = std::dynamic_pointer_cast<common::DynamicNode>(item.lock());
                           if (b && n) b->swallowed(*n);
                       }}});
    zk::PlanHandle::start(node, [item] {
        if (auto n = item.lock()) n->setLocalZOrder(1);
    }, kBehindAfter);
    return true;
}

}  // namespace korvel_mall::gamingshop
