/*
 * Sorts dropped items between the counter top, two inner shelves and the floor. dropSpot holds the
 * whole rule as plain numbers, and staticJudgeNode feeds it the item's size and the doors' state,
 * then places the item. The depth an item gets decides later whether canTakeOut ties it to a door,
 * so the depths used in loadOther, initData and dropSpot must stay in step.
 */
#include "locations/korvel_mall/app/select/node/S_coffee_cabinet.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_coffee_cabinet::ctor(const nlohmann::json& params) {
    common::S_baseDoor2::ctor(params);
    _categoryName = "s_coffee_cabinet";
    _imgName = "select/4/static/coffee/cabinet/table_2.png";
    _ignoreDetect = false;
    _midX = 349;
    _disX = 95;
    _spacingX = 101;
    _doorFileName = "select/4/static/coffee/glass_4.png";
    _doorZOrder = 600;
    _offsetY = 56;
}

void S_coffee_cabinet::loadOther() {
    setContentSize({410, 220});
    common::S_baseDoor2::loadOther();
    // The cabinet's own picture gives way to the counter front and top, so that the
    // doors (above the contents) sit between them.
    setOpacity(0);
    auto front = engine::Sprite::create("select/4/static/coffee/cabinet/table_2.png");
    front->setPosition(300, 94.28);
    addChild(front, 50);
    auto top = engine::Sprite::create("select/4/static/coffee/cabinet/table_1.png");
    top->setAnchorPoint({0, 0.5});
    top->setPosition(-1.27, 148.35);
    addChild(top, 100);
    // From back to front: counter front 50, restored items 60, shelf items 80, doors 99, counter
    // top 100. A door depth of 80 or less would no longer cover the shelf items.
    for (auto& door : _doors) door->setLocalZOrder(99);
    if (Main* m = Main::current()) m->_coffeeCabinet = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_coffee_cabinet::initData() {
    for (const auto& c : getChildren()) {
        auto* item = dynamic_cast<common::SceneObject*>(c.get());
        if (!item || item->myType().empty()) continue;
        const engine::Vec2 p = item->getPosition();
        // Items already inside when the cabinet is set up are recognised by position alone and get
        // a depth that canTakeOut treats as shut in.
        if (p.y <= kCounterY && p.x >= kInnerLeft && p.x <= kInnerRight) item->setLocalZOrder(kBehindDoorsZ);
    }
}

std::optional<S_coffee_cabinet::Spot> S_coffee_cabinet::dropSpot(engine::Vec2 p, double w, double h, double boxWidth,
                                                                 int openStatus) {
    // The width limit comes from the size on screen, while x is held inside the cabinet's own
    // units. With boxWidth 410, an item 60 wide and 100 high let go at (385, 150) passes 385 < 390
    // and lands at (370, 145).
    if (p.y > kCounterY && p.x < boxWidth - 20 && h <= kCounterHigh)
        return Spot{{std::clamp(p.x, w / 2, std::max(w / 2, kInnerRight - w / 2)), std::clamp(p.y, 135.0, 145.0)}, 0};
    if (h > kShelfHigh || p.x < kInnerLeft || p.x > kInnerRight) return std::nullopt;
    double left = 0, right = 0;
    if (openStatus == LEFT) {
        // The item must fit whole inside the open compartment: 40 wide behind the left door, its
        // middle stays within 220 to 280, so a drop at (290, 40) lands at (280, 25).
        left = w / 2 + kInnerLeft;
        right = kInnerMid - w / 2;
    } else if (openStatus == RIGHT) {
        left = w / 2 + kInnerMid;
        right = kInnerRight - w / 2;
    } else {
        return std::nullopt;
    }
    // An item wider than the 100 units of a compartment would put right below left; the max keeps
    // the clamp's bounds in order and pins such an item to left.
    Spot s{{std::clamp(p.x, left, std::max(left, right)), p.y}, 0};
    if (p.y < kShelfSplit) s = {{s.pos.x, kLowerShelfY}, kShelfZ};
    else if (p.y > kShelfSplit) s = {{s.pos.x, kUpperShelfY}, kShelfZ};
    return s;
}

bool S_coffee_cabinet::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect box = node.getWorldBoundingBox();
    std::optional<Spot> spot;
    if (node.isItem())
        spot = dropSpot(referencePoint(node), box.size.width, box.size.height, getWorldBoundingBox().size.width,
                        _openStatus);
    if (!spot) {
        // The floor takes what has no spot, and the answer is still true: the cabinet settles each
        // drop it is given.
        placeFloor(node, 0, true);
        return true;
    }
    common::PlaceParams params;
    params.pos = spot->pos + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    params.z = spot->z;
    node.placeNode(this, params);
    return true;
}

bool S_coffee_cabinet::canTakeOut(const common::DynamicNode& node) const {
    if (node.getParent() != this) return true;
    // Only the two inner depths are shut in; an item at another depth, or one with another parent,
    // can be taken at any time.
    const double z = node.getLocalZOrder();
    if (z != kBehindDoorsZ && z != kShelfZ) return true;
    // Behind the glass: only through the open door of its own compartment.
    const int compartment = node.getPositionX() < kInnerMid ? LEFT : RIGHT;
    return _openStatus == compartment;
}

void S_coffee_cabinet::playClickSound() {
    zk::soundEffect().play(_openStatus == CLOSE ? "sfx26104053" : "sfx26104054");
}

}  // namespace korvel_mall
