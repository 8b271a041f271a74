/*
 * Works one wagon of the train as a small item tray: a dropped node is scaled, measured, and then
 * either set down inside or sent to the floor. The picture comes in two layers, so items lie
 * between the back and the front, which is drawn at z 500. An item carries the _ignoreDetect mark
 * while it lies here and loses it when picked up. On start the carriage joins its parent train's
 * list, and taps are handed on to that train.
 */
#include "locations/korvel_mall/app/toyshop/node/S_carriage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/toyshop/node/S_train.h"

namespace korvel_mall::toyshop {

void S_carriage::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_carriage";
    // Both picture names are built from the tag (2 gives 2_2.png behind and 2_1.png in front), so
    // a value outside 1 to 3 becomes 1.
    if (_tag < 1 || _tag > 3) _tag = 1;
}

void S_carriage::loadDisplay() {
    _imgName = "toyshop/static/train/" + std::to_string(_tag) + "_2.png";
    common::StaticNode::loadDisplay();
}

void S_carriage::loadOther() {
    auto front = engine::Sprite::create("toyshop/static/train/" + std::to_string(_tag) + "_1.png");
    front->setAnchorPoint({0, 0});
    front->setPosition({0, 0});
    addChild(front, 500);
    _wheel = engine::Sprite::create("toyshop/static/train/wheel.png");
    _wheel->setPosition({getContentSize().width / 2, 0});
    addChild(_wheel, 500);
}

void S_carriage::initData() {
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem()) {
            // Items already lying here at start get the same scale and mark as a fresh drop would.
            item->setScale(kItemScale * item->_size / item->holderSize());
            setIgnoreDetct(*item);
        }
    if (auto* train = dynamic_cast<S_train*>(getParent()))
        train->_carriages.push_back(std::static_pointer_cast<S_carriage>(shared_from_this()));
}

void S_carriage::setIgnoreDetct(common::DynamicNode& node) { node._ignoreDetect = true; }

void S_carriage::nodeTouchBegan(common::DynamicNode& node) { node._ignoreDetect = false; }

bool S_carriage::staticJudgeNode(common::DynamicNode& node, bool) {
    const double size = kItemScale * node._size;
    // Scaled before it is measured, so that the width and height limits are held against the size
    // it has in the carriage.
    node.setScale(size / node.holderSize());
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const double w = box.width;
    const double h = box.height;
    const double width = getContentSize().width;
    if (node.isItem() && common::ZimoTool::instance().getNodeChildNum(*this) < kCapacity && w <= kMaxWidth &&
        h <= kMaxHeight) {
        const double lo = kMargin + w / 2;
        const double hi = width - kMargin - w / 2;
        // Keeps the item's sides 10 inside the walls: with a carriage 200 wide and an item 40
        // wide, x stays within 30 to 170. The inner max matters for a narrow carriage, as clamp
        // needs its upper bound not below the lower one. A flat item is set higher than a tall
        // one: h 20 gives y 50, h 60 gives y 30.
        const engine::Vec2 p{std::clamp(box.bottom.x, lo, std::max(lo, hi)), kMaxHeight - h / 2};
        common::PlaceParams params;
        params.noSnd = true;
        params.size = size;
        placeBottomAt(node, p, params);
        setIgnoreDetct(node);
        return true;
    }
    placeFloor(node, -10);
    return true;
}

void S_carriage::workAction() {
    runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::ScaleTo::create(0.3, 0.95, 1.05), engine::ScaleTo::create(0.3, 1)})));
}

void S_carriage::stopWork() {
    stopAllActions();
    // The pulse can be cut off in mid-stroke, so the scale is put back by hand.
    setScale(1);
}

bool S_carriage::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (auto* train = dynamic_cast<S_train*>(getParent())) train->onTouchBegan2(x, y, touches);
    return true;
}

}  // namespace korvel_mall::toyshop
