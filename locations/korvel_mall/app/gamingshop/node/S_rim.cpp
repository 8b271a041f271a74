/*
 * Takes nodes dropped on the hoop and sorts them by size: a small item is adopted by the hoop and
 * sent through the ring by a timed chain of actions, anything else goes straight to the floor. The
 * two ring pictures leave a gap in drawing order, and the falling item is moved into that gap
 * halfway through. At the end of the chain the item is handed to the floor node, provided it still
 * belongs to the hoop.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_rim.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

void S_rim::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_rim";
    _imgName = "toyshop/static/rim/1.png";
}

// The halves sit at z 0 and 500, so an item at z 600 is in front of both and one at z 50 is
// between them. Both hang from their top edge, so a change of scale stretches them downward from
// kRingAt.
void S_rim::loadOther() {
    _rim.clear();
    const std::pair<const char*, double> halves[] = {{"toyshop/static/rim/2.png", 0}, {"toyshop/static/rim/3.png", 500}};
    for (const auto& [name, z] : halves) {
        auto half = engine::Sprite::create(name);
        half->setAnchorPoint({0.5, 1});
        half->setPosition(kRingAt);
        addChild(half, z);
        _rim.push_back(half);
    }
}

engine::Rect S_rim::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = kBoxHeight;
    return box;
}

bool S_rim::staticJudgeNode(common::DynamicNode& node, bool) {
    // The scale is set before the box is read, so kSmall is compared with the reduced size. If the
    // box follows the scale, an item 105 wide measures 94.5 here and still passes.
    node.setScale(0.9 * node._size);
    const engine::Rect box = node.getInteractiveBox();
    // Only a small item goes through the ring; a character, whose record names its
    // holder in the character table, drops to the floor as a large item does.
    if (node.isItem() && box.size.width < kSmall && box.size.height < kSmall) throw2Rim(node);
    else node.placeFloor();
    return true;
}

void S_rim::throw2Rim(common::DynamicNode& node) {
    common::Tool::resetParent(node, *this, 600, node._size);
    // While it drops through the ring the item is the hoop's: its record goes with it.
    common::ZimoTool::instance().saveData(node);
    // kThroughAt is meant for the middle of the item's bottom edge; the offset corrects for items
    // anchored elsewhere.
    const engine::Vec2 target = kThroughAt + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    // The callbacks run later, when the hoop or the item may be gone, so they hold weak pointers
    // and give up if either fails to lock.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> weakNode = node.weak_from_this();
    const double size = node._size;
    // The drop through the ring is the item's placing move: a finger that takes it on the
    // way stops it, so it does not go on sinking the item wherever the finger lets it go.
    node._placeNodeAction = zk::A::at(&node, {{"union", {"easing", "sineIn", {"moveTo", 0.3, target}}, {"scaleBy", 0.3, 0.9}},
                      {"fn", [weak, weakNode] {
                           auto self = std::dynamic_pointer_cast<S_rim>(weak.lock());
                           auto n = weakNode.lock();
                           if (!self || !n) return;
                           n->setLocalZOrder(50);
                           self->feedback();
                       }},
                      {"scaleBy", 0.2, 0.85},
                      {"scaleTo", 0.1, size},
                      {"easing", "sineIn", {"moveBy", 0.3, engine::Vec2{0, -120}}},
                      {"fn", [weak, weakNode] {
                           auto self = std::dynamic_pointer_cast<S_rim>(weak.lock());
                           auto n = std::dynamic_pointer_cast<common::DynamicNode>(weakNode.lock());
                           if (!self || !n || n->getParent() != self.get()) return;
                           common::ZimoTool& zt = common::ZimoTool::instance();
                           common::BaseMainLayer* layer = zt.mainLayer();
                           engine::Node* floor = layer ? layer->getFloorNode(n.get(), self.get()) : static_cast<engine::Node*>(zt.rootNode());
                           if (!floor || !self->getParent()) return;
                           const double x = floor->convertToNodeSpace(
                               self->getParent()->convertToWorldSpace(self->getPosition())).x;
                           // Below the hoop, kept on the walkable floor.
                           const engine::Vec2 bottom{x, 350.0 - static_cast<double>(zk::N::random(5, 60))};
                           // The item changes parent first because bottom is in the floor's
                           // coordinates, with a y between 290 and 345.
                           n->changeParentKeepingWorld(floor, n->getLocalZOrder());
                           zt.saveData(*n);
                           n->setPosition(bottom + common::Tool::getChangeAnchorOffset(*n, {0.5, 0}));
                           n->placeFloor(zt.getFloorPoint(*n, self.get()));
                           zk::A::at(n, {{"rotateBy", 0.1, -5}, {"rotateBy", 0.1, 5}});
                       }}});
}

// Both halves are put back to rest before the new shake. The moves are relative, so a second hit
// at the lowest point (y 113.5) would otherwise leave the ring settling there instead of at 123.5.
void S_rim::feedback() {
    zk::soundEffect().play(zk::N::random(0, 1) == 0 ? "sfx26106029" : "sfx26106030");
    for (const auto& half : _rim) {
        half->stopAllActions();
        half->setPosition(kRingAt);
        half->setScale(1);
        zk::A::at(half, {{"union",
                          {"line", {"moveBy", 0.1, engine::Vec2{0, -10}},
                           {"easing", "elasticOut", {"moveBy", 0.8, engine::Vec2{0, 10}}}},
                          {"line", {"scaleTo", 0.1, 1.1, 0.95}, {"scaleTo", 0.1, 1}}}});
    }
}

void S_rim::placeFloor(common::DynamicNode& node, double disy, bool) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::BaseMainLayer* layer = zt.mainLayer();
    engine::Node* floor = layer ? layer->getFloorNode(&node, this) : static_cast<engine::Node*>(zt.rootNode());
    if (!floor || !node.getParent()) return;
    // The scale goes first because the bottom edge read below depends on it.
    node.setScale(node._size * zk::Globals::instance().KORVEL_BG_SCALE2);
    engine::Vec2 anchorWorld = node.getParent()->convertToWorldSpace(node.getPosition());
    // Shifts the anchor by the distance the bottom has to travel. With the anchor at 400, the
    // bottom at 370 and disy 0, the anchor goes to 291 and the bottom to 261.
    anchorWorld.y += kFloorLine + disy - node.getBottomY();
    node.placeFloor(floor->convertToNodeSpace(anchorWorld));
}

}  // namespace korvel_mall::gamingshop
