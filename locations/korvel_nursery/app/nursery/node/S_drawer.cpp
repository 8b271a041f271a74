/*
 * Slides a drawer in and out and places dropped items in it by the measures of its variant.
 * _orientation holds the state, with 1 closed and -1 open, and a tap flips its sign before
 * drawerEvent moves the drawer. Contents are hidden by depth: their z is negative while the drawer
 * is closed and positive while it is open or moving. The mask, a sibling in the parent, covers the
 * closed drawer and is switched off once the opening slide ends.
 */
#include "locations/korvel_nursery/app/nursery/node/S_drawer.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"

namespace korvel_nursery {

const S_drawer::Variant& S_drawer::variant(int tag) {
    static const Variant kVariants[] = {
        {30, 18, 120, 40, 45, 1.2, {69.7, 42}},
        {13, 5, 80, 20, 20, 1.3, {45.4, 15.6}},
    };
    // Any tag but kWashStand gets the first row, so this stays in range for unknown tags.
    return kVariants[tag == kWashStand ? 1 : 0];
}

void S_drawer::ctor(const nlohmann::json& params) {
    common::S_baseDrawer::ctor(params);
    _categoryName = "s_drawer";
    if (_tag != kWashStand) _tag = kCabinet;
    _imgPath = common::Params::text(params, "imgPath", "nursery/static/cabinet2/");
    _imgName = _imgPath + "drawer2.png";
    _orientation = kClosed;
}

// The mask lies over the drawer in its parent, in front of it by kMaskZ (_z is the
// drawer's depth there, from its record).
void S_drawer::loadOther() {
    _top = engine::Sprite::create(_imgPath + "drawer2.png");
    _top->setPosition(variant(_tag).frontPos);
    addChild(_top, kTopZ);
    engine::Node* parent = getParent();
    // The mask needs a parent to lie in; without one the drawer has its front but no mask.
    if (!parent) return;
    const engine::Size size{getContentSize().width, getContentSize().height + kMaskExtraHeight};
    _mask = common::S_normal::create(*parent, getPosition(), getAnchorPoint(), size, _z + kMaskZ);
    // Returning false for a covered point leaves the touch to the open drawer in front; otherwise
    // the drawer's own handler decides.
    _mask->onTouch = [this](double x, double y, const engine::TouchEvent& t) {
        return !underOpenDrawer({x, y}) && onTouchBegan2(x, y, t);
    };
    _mask->actsFor = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    _mask->onDrop = [this](common::DynamicNode& node, bool) {
        if (isOpen() || _tag == kCabinet) return false;
        node.placeFloor();
        return true;
    };
}

bool S_drawer::underOpenDrawer(const engine::Vec2& p) const {
    const engine::Node* parent = getParent();
    if (!parent) return false;
    for (const auto& c : parent->getChildren()) {
        const auto* other = dynamic_cast<const S_drawer*>(c.get());
        // Only a strictly higher depth counts as in front, so drawers at equal depth do not block
        // each other.
        if (other && other != this && other->isOpen() && other->getLocalZOrder() > getLocalZOrder() &&
            other->getWorldBoundingBox().containsPoint(p))
            return true;
    }
    return false;
}

bool S_drawer::isBig(const common::DynamicNode& node, double w, double h) const {
    return w >= getContentSize().width - 5 || h >= getContentSize().height - 60 || node._categoryName == "d_clothes";
}

void S_drawer::initData() {
    const double shrink = variant(_tag).shrink;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        const common::DropBox box = common::DropBox::of(*this, item->getCascadeBoundingBox());
        if (box.width >= getContentSize().width - 5 || box.height >= getContentSize().height - 20 ||
            item->_categoryName == "d_hat" || item->_categoryName == "d_clothes")
            item->setScale(item->_size / shrink / _size);
    }
}

void S_drawer::updateNodeData(std::optional<engine::Vec2>) { common::S_baseDrawer::updateNodeData(_position); }

void S_drawer::onExitTransitionStart() {
    common::S_baseDrawer::onExitTransitionStart();
    // A drawer at rest and closed must not go on: its contents already have negative depths, and
    // negating them again would bring them to the front.
    if (!isOpen() && !isSliding()) return;
    // The slide is stopped before the position is set, or it would go on moving the drawer. The
    // mask and the depths are then put right here, as the end of a closing slide would do.
    stopSlide();
    _orientation = kClosed;
    setPosition(_position);
    setPicture(_imgPath + "drawer2.png");
    if (_mask) {
        _mask->_ignoreDetect = false;
        _mask->_ignoreTouch = false;
    }
    zorderUporDown(-1);
}

bool S_drawer::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // Taps count only on the front picture, which moves with the drawer, and are refused during a
    // slide so that the offsets cannot add up.
    if (isSliding() || !_top || !_top->getWorldBoundingBox().containsPoint({x, y})) return false;
    _orientation = -_orientation;
    drawerEvent();
    return true;
}

// Half the way is a jump made with the picture change and half is the slide: the cabinet drawer
// goes 30 at once and 30 more in the slide. When opening, the contents come forward before the
// slide; when closing, they go back only after it, so they stay visible on the way.
void S_drawer::drawerEvent() {
    const double d = variant(_tag).dis;
    const bool open = isOpen();
    if (open) {
        setPicture(_imgPath + "drawer1.png");
        setPositionY(getPositionY() - d);
        zorderUporDown(1);
    } else {
        setPositionY(getPositionY() + d);
        setPicture(_imgPath + "drawer2.png");
    }
    slide(open, {"easing", "backOut", {"moveBy", kSlideTime, engine::Vec2{0, open ? -d : d}}}, [this, open] {
        if (_mask) {
            _mask->_ignoreDetect = open;
            _mask->_ignoreTouch = open;
        }
        if (!open) zorderUporDown(-1);
    });
}

void S_drawer::zorderUporDown(int dir) {
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && !o->myType().empty()) {
            // Repeating dir 1 is harmless, but dir -1 undoes itself: 5 becomes -5 and then 5
            // again. Call it once per closing.
            const double z = o->getLocalZOrder() * dir;
            o->setLocalZOrder(dir == 1 ? std::fabs(z) : z);
        }
}

bool S_drawer::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox cascade = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = cascade.width, h = cascade.height;
    const double width = getContentSize().width, height = getContentSize().height;
    if (!isOpen() || node._canPlaceRole || !node.isItem() || !(w < 1.2 * width) || !(h < height - 15)) return false;
    // The bottom middle of the cascade box, from the left edge of the drop box.
    const engine::Rect drop = node.getInteractiveBox();
    const engine::Rect world = node.getCascadeBoundingBox();
    engine::Vec2 p = convertToNodeSpace({drop.minX() + world.size.width / 2, drop.minY()});
    const Variant& v = variant(_tag);
    const bool big = isBig(node, w, h);
    // A wash-stand item 20 wide has its middle held between x 15 and 70.
    common::Tool::limitNodePos(p, v.minX + w / 2, v.maxX - w / 2);
    // Cabinet items line up by their tops at 130: 50 high gives y 80, while anything over 120
    // rests at 10. The height is the one measured before any shrinking.
    if (_tag == kCabinet) p.y = std::max(130 - h, 10.0);
    else if (node._categoryName == "d_drumstick") p.y = kDrumstickY;
    else p.y = big ? 10 : v.minY;
    common::PlaceParams params;
    if (big) params.size = node._size / v.shrink;
    placeBottomAt(node, p, params);
    // Paired with takeOutoNotStack in nodeTouchBegan, which undoes it when the item is touched.
    node.placeToNotStack();
    return true;
}

void S_drawer::nodeTouchBegan(common::DynamicNode& node) { node.takeOutoNotStack(); }

}  // namespace korvel_nursery
