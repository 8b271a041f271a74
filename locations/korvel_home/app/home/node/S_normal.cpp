/*
 * Redirects a drop by the area's tag, either to a piece of furniture held by Main or through
 * seamGuard, which lifts the node and drops it to the floor. Unknown tags leave the drop
 * unhandled.
 */
#include "locations/korvel_home/app/home/node/S_normal.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"

namespace korvel_home {

void S_normal::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_normal";
    // An area without a tag forwards nothing.
    _tag = common::Params::integer(params, "tag", 0);
}

void S_normal::loadOther() {
    if (_contentSizeParam) setContentSize(*_contentSizeParam);
}

bool S_normal::staticJudgeNode(common::DynamicNode& node, bool) {
    Main* m = Main::current();
    std::shared_ptr<common::StaticNode> target;
    switch (_tag) {
        case kToBathtub: target = m ? m->_bathtub.lock() : nullptr; break;
        case kToRefrigerator: target = m ? m->_refrigerator.lock() : nullptr; break;
        case kSeamGuard: return seamGuard(node);
        default: return false;
    }
    // Covers a missing Main, a receiver that is gone and one that refuses: the node falls to the
    // floor and still counts as handled.
    if (!target || !target->staticJudgeNode(node)) node.placeFloor();
    return true;
}

bool S_normal::seamGuard(common::DynamicNode& node) {
    // Both places are turned into world x, since item and area may have different parents.
    const double itemX = node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()).x : node.getPositionX();
    const double areaX = getParent() ? getParent()->convertToWorldSpace(getPosition()).x : getPositionX();
    // With the area at 500, an item at 540 is still guarded and one at 541 is refused.
    if (itemX > areaX + kSeamReach) return false;
    double top = kSeamTop;
    if (node.isItem() && node.getBoundingBox().size.width > kSeamWideItem) {
        common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        top = kSeamWideTop + (root ? root->getPositionY() : 0);
    }
    // Moves the node by the gap between its top edge and the target: at y 100 with its top at 160
    // and a target of 300, it goes to 240.
    node.setPositionY(node.getPositionY() + top - node.getBoundingBox().maxY());
    node.placeFloor();
    return true;
}

}  // namespace korvel_home
