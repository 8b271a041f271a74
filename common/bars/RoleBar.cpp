/*
 * Lays out characters in a clipped strip that scrolls sideways, and settles whether a finger
 * scrolls it or pulls a character out. _items holds the cell order; sortRolePosition turns it and
 * _scrollX into positions after a change. itemIn also rewrites the character's record, while
 * itemOut leaves the record alone. A touch starts undecided, and its first move of kSlop or more
 * makes it a scroll or a carry; the moves and the end of a carry go to the world root.
 */
#include "common/bars/RoleBar.h"

#include <algorithm>
#include <cmath>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/MoveTo.h"
#include "engine/nodes/LayerColor.h"

namespace common {
namespace {

constexpr int kSlideTag = 0x7ba5;

}  // namespace

std::shared_ptr<RoleBar> RoleBar::create(double width) {
    auto bar = std::make_shared<RoleBar>();
    bar->setAnchorPoint({0, 0});
    bar->setContentSize({width, kHeight});
    bar->setTouchEnabled(true);
    // A light, see-through strip: what lies at the front of the floor shows through it.
    auto back = engine::LayerColor::create(kBackColor, {width, kHeight});
    back->setAnchorPoint({0, 0});
    bar->addChild(back, -1);
    bar->_clip = engine::ClippingNode::createWithRect({{0, 0}, {width, kHeight}});
    bar->addChild(bar->_clip, 0);
    bar->_content = engine::Node::create();
    bar->_clip->addChild(bar->_content, 0);
    return bar;
}

void RoleBar::loadRoles(std::vector<SceneObjectPtr>* built) {
    ZimoTool& zt = ZimoTool::instance();
    // The loop walks a copy of the table, so a change to the table while a character is built
    // cannot invalidate the iteration.
    for (const RecordPtr& r : std::vector<RecordPtr>(SavedLayouts::instance().roles())) {
        if (!r || r->hasSceneId()) continue;
        SceneObjectPtr obj = zt.loadUI(r, _content.get(), built);
        auto role = std::dynamic_pointer_cast<RoleNode>(obj);
        if (!role) {
            // Only characters stand in the bar; anything else in the table is left as stored.
            if (obj) obj->removeFromParent(true);
            continue;
        }
        _items.push_back(role);
    }
    sortRolePosition(false, true);
}

bool RoleBar::holds(const SceneObject& node) const {
    return std::any_of(_items.begin(), _items.end(), [&](const auto& r) { return r.get() == &node; });
}

void RoleBar::itemOut(const DynamicNode& role) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& r) { return r.get() == &role; });
    if (it == _items.end()) return;
    (*it)->stopActionByTag(kSlideTag);
    _items.erase(it);
    sortRolePosition(false, true);
}

void RoleBar::itemIn(RoleNode& role) {
    auto self = std::static_pointer_cast<RoleNode>(role.shared_from_this());
    if (RecordPtr rec = role._myInfo) {
        // The record stays (or comes) into the character table and names no location.
        auto& roles = SavedLayouts::instance().roles();
        if (std::find(roles.begin(), roles.end(), rec) == roles.end()) {
            // A record nested under another one is unlinked there before it joins the table, so
            // that it is not stored in both places.
            if (RecordPtr old = ZimoTool::instance().findParentRecord(rec.get())) {
                old->removeChild(rec.get());
                ZimoTool::instance().markDirty(nullptr);
            }
            roles.push_back(rec);
        }
        rec->clearSceneId();
        rec->clearNowIndex();
        rec->clearParentId();
        SavedLayouts::instance().markRolesDirty();
    }
    // These actions would go on shifting the character after it has been given its cell.
    if (role._placeNodeAction) role.stopAction(role._placeNodeAction);
    if (role._moveAct) role.stopAction(role._moveAct);
    role.recovery();
    role.setHolder(nullptr);
    // Its cell: the one nearest to where it was let go.
    const double x = _content->convertToNodeSpace(role.getWorldBoundingBox().center()).x;
    // The result is a gap between cells. With no scroll, x = 180 gives 160 / 110 = 1.45, rounded
    // to 1: the character goes in before the present second cell, whose centre is at 185.
    const double at = std::round((x - kPad - _scrollX) / kCellWidth);
    // The upper bound is the item count itself, which appends at the end. Clamping comes before
    // the cast because a negative value has no place in an unsigned index.
    const auto index = static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(_items.size())));
    if (!holds(role)) _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), self);
    // The new parent must be set before sorting, since sortRolePosition drops every item whose
    // parent is not _content.
    if (role.getParent() != _content.get()) role.changeParent(_content.get(), 0);
    sortRolePosition(false, true);
}

bool RoleBar::takeDrop(DynamicNode& node) {
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (!role || !isShownInTree() || !isRunning()) return false;
    // The centre of the character's box decides, so one that merely overlaps the bar's edge is not
    // taken.
    if (!getWorldBoundingBox().containsPoint(node.getWorldBoundingBox().center())) return false;
    itemIn(*role);
    return true;
}

double RoleBar::minScrollX() const {
    const double total = 2 * kPad + kCellWidth * static_cast<double>(_items.size());
    // This is 0 while all cells fit. On a bar 800 wide, 10 characters need 40 + 1100 = 1140, so
    // the lowest scroll is -340.
    return std::min(0.0, getContentSize().width - total);
}

void RoleBar::scrollBy(double dx) {
    _scrollX = std::clamp(_scrollX + dx, minScrollX(), 0.0);
    sortRolePosition(false, false);
}

engine::Vec2 RoleBar::cellPoint(std::size_t index) const {
    // With no scroll, cell 0 is centred at 20 + 55 = 75 and cell 1 at 185.
    return {kPad + kCellWidth * (static_cast<double>(index) + 0.5) + _scrollX, kBottom};
}

void RoleBar::place(RoleNode& role, std::size_t index, bool isAction) {
    const engine::Size s = role.getContentSize();
    // Starting from 1 means a character is shrunk but never enlarged. One of 200 by 250 gets the
    // smaller of 100 / 250 and 100 / 200, which is 0.4. A zero side is skipped to avoid dividing
    // by it.
    double fit = 1;
    if (s.height > 0) fit = std::min(fit, kCellHeight / s.height);
    if (s.width > 0) fit = std::min(fit, (kCellWidth - 10) / s.width);
    role.setScale(fit);
    role.setRotation(0);
    role.setLocalZOrder(static_cast<double>(index));
    // An earlier slide has to go in both cases, or it would pull the character towards its former
    // cell.
    role.stopActionByTag(kSlideTag);
    if (isAction) {
        auto slide = engine::MoveTo::create(kSlideTime, cellPoint(index));
        slide->setTag(kSlideTag);
        role.runAction(slide);
    } else {
        role.setPosition(cellPoint(index));
    }
}

void RoleBar::sortRolePosition(bool isAction, bool isLimit) {
    // Characters that were removed from the scene meanwhile leave the bar.
    _items.erase(std::remove_if(_items.begin(), _items.end(),
                                [&](const auto& r) { return !r || r->getParent() != _content.get(); }),
                 _items.end());
    // The range depends on the number of items, so the scroll is limited after the erase above.
    if (isLimit) _scrollX = std::clamp(_scrollX, minScrollX(), 0.0);
    for (std::size_t i = 0; i < _items.size(); ++i) place(*_items[i], i, isAction);
}

std::shared_ptr<RoleNode> RoleBar::roleAt(const engine::Vec2& screenPoint) const {
    // Cells scrolled past the bar's edge are clipped from view and must not take a touch there.
    if (!_clip->allowsChildTouchAt(screenPoint)) return nullptr;
    // place gives later cells a higher z-order, so walking backwards finds the front picture first
    // where two overlap.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const auto& role = *it;
        if (role && !role->_ignoreTouch && role->isVisible() && WorldRoot::showsAt(*role, screenPoint)) return role;
    }
    return nullptr;
}

bool RoleBar::takesTouchAt(const engine::Vec2& screenPoint) const {
    if (!isShownInTree() || !hitTest(screenPoint) || !roleAt(screenPoint)) return false;
    WorldRoot* root = ZimoTool::instance().rootNode();
    return !(root && root->liftableAt(screenPoint));
}

engine::TouchResult RoleBar::onTouchBegan(const engine::Touch& touch, const engine::TouchEvent&) {
    if (!takesTouchAt(touch.location)) return engine::TouchResult::Pass;
    std::shared_ptr<RoleNode> role = roleAt(touch.location);
    if (!role) return engine::TouchResult::Pass;
    BaseMainLayer* layer = ZimoTool::instance().mainLayer();
    // The touch is swallowed without a Finger entry, so its later moves and its end do nothing
    // here.
    if (!layer || layer->_noTouch) return engine::TouchResult::Swallow;
    Finger f;
    // The finger holds the character weakly, since it may leave the scene before the finger moves
    // again.
    f.role = role;
    f.start = f.last = touch.location;
    _fingers[touch.id] = f;
    return engine::TouchResult::Swallow;
}

void RoleBar::takeOut(RoleNode& role, const engine::Touch& touch) {
    WorldRoot* root = ZimoTool::instance().rootNode();
    if (!root) return;
    itemOut(role);
    root->carry(role, touch.id, touch.location);
}

void RoleBar::onTouchMoved(const engine::Touch& touch, const engine::TouchEvent& event) {
    auto it = _fingers.find(touch.id);
    if (it == _fingers.end()) return;
    Finger& f = it->second;
    if (f.mode == Mode::Undecided) {
        const engine::Vec2 d = touch.location - f.start;
        // f.last stays at the start point meanwhile, so the first scroll step covers the whole
        // distance moved and the cells catch up with the finger.
        if (std::hypot(d.x, d.y) < kSlop) return;
        auto role = f.role.lock();
        BaseMainLayer* layer = ZimoTool::instance().mainLayer();
        // A move of (10, 8) takes the character out, as 8 > 0.6 * 10. A move of (12, 6) scrolls,
        // as 6 is below 7.2.
        if (role && holds(*role) && d.y > kUpwardSlope * std::fabs(d.x) && layer && !layer->_noTouch) {
            f.mode = Mode::Carry;
            takeOut(*role, touch);
        } else {
            f.mode = Mode::Scroll;
        }
    }
    if (f.mode == Mode::Scroll) scrollBy(touch.location.x - f.last.x);
    else if (WorldRoot* root = ZimoTool::instance().rootNode()) root->onTouchMoved(touch, event);
    f.last = touch.location;
}

void RoleBar::onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) {
    auto it = _fingers.find(touch.id);
    if (it == _fingers.end()) return;
    // The mode is copied out because erasing the entry destroys it.
    const Mode mode = it->second.mode;
    _fingers.erase(it);
    if (mode == Mode::Carry)
        if (WorldRoot* root = ZimoTool::instance().rootNode()) root->onTouchEnded(touch, event);
}

}  // namespace common
