/*
 * Shows the front of a train tunnel at a fixed size and sets down whatever is let go over it.
 * staticJudgeNode accepts each drop and leaves the placing to placeFloor, which branches on
 * isRight(), the same test that makes loadOther mirror the picture. The left branch works out a
 * spot in screen units and converts it to the floor node's space at the end.
 */
#include "locations/korvel_mall/app/toyshop/node/S_trainhole.h"

#include <memory>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "zk/services/Globals.h"

namespace korvel_mall::toyshop {

void S_trainhole::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_trainhole";
    _ignoreTouch = true;
    // Always this size, whatever the record says.
    _size = kSize;
}

void S_trainhole::loadDisplay() {
    _imgName = "toyshop/background/hole2.png";
    common::StaticNode::loadDisplay();
}

void S_trainhole::loadOther() {
    if (isRight()) setFlippedX(true);
}

bool S_trainhole::staticJudgeNode(common::DynamicNode& node, bool) {
    placeFloor(node);
    return true;
}

void S_trainhole::placeFloor(common::DynamicNode& node, double, bool) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    if (isRight()) {
        // The ball pit lies above the right tunnel; without it the thing falls.
        Main* main = Main::current();
        if (auto pit = main ? main->_oceanUnder.lock() : nullptr) pit->staticJudgeNode(node);
        else zt.placeNodeToFloor(&node, {});
        return;
    }
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    // The scale is set before the drop box is read, so the width and bottom used below belong to
    // the rescaled thing.
    node.setScale(node._size / node.holderSize());
    if (!node.getParent()) return;
    // In screen units: the thing's anchor point, its drop box.
    engine::Vec2 p = node.getParent()->convertToWorldSpace(node.getPosition());
    const engine::Rect box = node.getInteractiveBox();
    const double w = box.size.width;
    // The box's bottom middle in the tunnel's own space; a negative x lies left of the tunnel,
    // where the ordinary floor point is used.
    const engine::Vec2 q = convertToNodeSpace({box.midX(), box.minY()});
    engine::Node* floor = nullptr;
    if (auto* layer = zt.mainLayer()) floor = layer->getFloorNode(&node, this);
    if (q.x < 0 || !floor) {
        node.placeFloor(zt.getFloorPoint(node));
        return;
    }
    const double width = getContentSize().width;
    if (q.x > width - w / 2 + kReach) {
        const double tunnelX = getParent()->convertToWorldSpace(getPosition()).x;
        p.x = tunnelX - w / 2 + (width / 2 + kReach) * kSize * scale;
    }
    const double r = static_cast<double>(engine::Random::instance().integer(5, 10));
    const double floorY = floor->getParent() ? floor->getParent()->convertToWorldSpace(floor->getPosition()).y : 0;
    // p.y - box.minY() is the anchor's height above the box's bottom, so the bottom is what lands
    // on the bed: with r = 5, 145 * scale above the floor node's position.
    p.y = p.y + floorY - box.minY() + (kBedHeight + r) * scale;
    node.placeFloor(floor->convertToNodeSpace(p));
}

}  // namespace korvel_mall::toyshop
