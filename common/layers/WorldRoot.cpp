#include "common/layers/WorldRoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DrawOrder.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"

namespace common {
namespace {

// A touch hits an object on its picture's opaque pixels, or anywhere on its box when it
// shows a placeholder or no picture.
template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<T>& w) {
    auto p = w.lock();
    return p && p->isRunning() ? p : nullptr;
}

// The scene object a node is, or nullptr. The touch walk asks this of every node of the
// world at every touch, and a dynamic_cast down this class tree compares type names at
// each step; whether a node is a scene object depends on its class alone, so the answer
// is kept per class (the game runs on one thread), in a table indexed by the class's
// type_info address: a slot holds one class, and a class that finds another in its slot
// casts again and takes the slot over.
SceneObject* sceneObjectOf(engine::Node* n) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool isSceneObject = false;
    };
    static std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(*n);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 3) % slots.size()];
    if (slot.type != type) slot = {type, dynamic_cast<SceneObject*>(n) != nullptr};
    return slot.isSceneObject ? static_cast<SceneObject*>(n) : nullptr;
}

}  // namespace

WorldRoot::WorldRoot() {
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    setTouchAnywhere(true);
}

void WorldRoot::setScrollRange(double lo, double hi, double loY, double hiY) {
    minX = lo;
    maxX = hi;
    minY = loY;
    maxY = hiY;
}

// A strip narrower than the screen gives minX above maxX: the range is then closed at
// maxX, never inverted.
// A target that is not a finite number (a finger reported at an absurd place) is ignored:
// clamping would pass NaN through and every box in the world would follow it.
void WorldRoot::scrollTo(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    setPosition(std::clamp(x, std::min(minX, maxX), maxX), std::clamp(y, std::min(minY, maxY), maxY));
    if (_fixedNode) _fixedNode->keepOnScreen();
}

void WorldRoot::scrollBy(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    scrollTo(getPositionX() + dx, getPositionY() + dy);
}

void WorldRoot::loadFixedNode() {
    if (_fixedNode) return;
    _fixedNode = FixedLayer::create();
    double s = getScaleX() == 0 ? 1 : getScaleX();
    _fixedNode->setScale(1 / s);
    addChild(_fixedNode, 999999);
}

void WorldRoot::loadMask(double stripWidth, double stripHeight, int opacity) {
    if (_mask) _mask->removeFromParent(true);
    _mask = engine::LayerColor::create({0, 0, 0, 255}, {stripWidth, stripHeight});
    _mask->setAnchorPoint({0, 0});
    _mask->setOpacity(opacity);
    addChild(_mask, 999990);
}

void WorldRoot::setMaskOpacity(int opacity) {
    if (_mask) _mask->setOpacity(opacity);
}

int WorldRoot::maskOpacity() const { return _mask ? _mask->getOpacity() : 0; }

void WorldRoot::openSchedule() { scheduleUpdate(); }

void WorldRoot::update(double dt) {
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->scheduleUpdateEvent();
    const double width = engine::Director::instance().getWinSize().width;
    for (auto& [id, f] : _fingers) {
        if (f.mode != Mode::Carry || !lockAs(f.node)) continue;
        double dx = 0;
        if (f.last.x > width - kEdgeMargin) dx = -kEdgeScrollSpeed * dt;
        else if (f.last.x < kEdgeMargin) dx = kEdgeScrollSpeed * dt;
        if (dx == 0) continue;
        scrollBy(dx);
        follow(f, f.last);
    }
    std::erase_if(_sceneMoves, [](const SceneMove& m) { return !lockAs(m.node); });
    for (const SceneMove& m : _sceneMoves) scrollBy(-m.dir * kEdgeScrollSpeed * dt);
}

void WorldRoot::startSceneMove(const engine::Node& node, int dir) {
    dir = dir > 0 ? 1 : (dir < 0 ? -1 : 0);
    if (dir == 0) return stopSceneMove(node);
    for (SceneMove& m : _sceneMoves)
        if (m.node.lock().get() == &node) {
            m.dir = dir;
            return;
        }
    _sceneMoves.push_back({std::const_pointer_cast<engine::Node>(node.shared_from_this()), dir});
}

void WorldRoot::stopSceneMove(const engine::Node& node) {
    std::erase_if(_sceneMoves, [&](const SceneMove& m) { return m.node.expired() || m.node.lock().get() == &node; });
}

int WorldRoot::sceneMoveDir(const engine::Node& node) const {
    for (const SceneMove& m : _sceneMoves)
        if (m.node.lock().get() == &node) return m.dir;
    return 0;
}

DynamicNode* WorldRoot::carried(int fingerId) const {
    auto it = _fingers.find(fingerId);
    if (it == _fingers.end() || it->second.mode != Mode::Carry) return nullptr;
    return it->second.node.lock().get();
}

bool WorldRoot::isCarrying() const {
    return std::any_of(_fingers.begin(), _fingers.end(),
                       [](const auto& kv) { return kv.second.mode == Mode::Carry && !kv.second.node.expired(); });
}

void WorldRoot::carry(DynamicNode& node, int fingerId, const engine::Vec2& screenPoint) {
    auto keep = std::static_pointer_cast<DynamicNode>(node.shared_from_this());
    if (auto holder = std::dynamic_pointer_cast<StaticNode>(node.holder())) {
        engine::Director::instance().runGuarded(engine::DispatchKind::Touch, holder.get(), [&] {
            if (node.isRole()) holder->roleTouchBegan(node);
            else holder->nodeTouchBegan(node);
        });
    }
    if (node._placeNodeAction) node.stopAction(node._placeNodeAction);
    if (node._moveAct) node.stopAction(node._moveAct);
    // A little jump is a move by: under the finger, and in the landing after it, it would
    // leave the node off the place it is put.
    node.stopActionByTag(ActionFn::kJumpTag);
    if (node.getParent() != this) node.changeParentKeepingWorld(this, kCarryZ);
    else node.setLocalZOrder(kCarryZ);
    node.setHolder(nullptr);
    ZimoTool::instance().markMapTableDirty();
    // One node, one finger: a finger (or code) that takes a node another finger is
    // carrying takes it over. Otherwise that finger would still move it and let it go
    // after the node went where the new one put it (into the role bar, onto a piece),
    // pulling it out again behind that holder's back.
    for (auto it = _fingers.begin(); it != _fingers.end();) {
        if (it->first != fingerId && it->second.mode == Mode::Carry && it->second.node.lock().get() == &node)
            it = _fingers.erase(it);
        else
            ++it;
    }
    if (fingerId < 0) return;
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->nodeTouchBeganEvent(node);
    Finger f;
    f.mode = Mode::Carry;
    f.node = keep;
    f.grabOffset = node.getPosition() - convertToNodeSpace(screenPoint);
    f.last = screenPoint;
    _fingers[fingerId] = f;
}

void WorldRoot::follow(Finger& f, const engine::Vec2& screenPoint) {
    f.last = screenPoint;
    if (auto n = lockAs(f.node)) {
        n->setPosition(convertToNodeSpace(screenPoint) + f.grabOffset);
        ZimoTool::instance().markMapTableDirty();
        engine::Director::instance().runGuarded(engine::DispatchKind::Touch, n.get(), [&] { n->carryMoved(); });
    }
}

// The touch walk, the same for every location: the scene objects under the finger, front
// first as drawn (an object a clipping node cuts away at that point is not there), each
// offered the touch at most once. The first item or character that its holder lets go
// (canTakeOut) is lifted; a piece takes
// the finger when canBeTouch and onTouchBegan2 both say so (or when a piece it was
// handed to takes it); a piece that passes it on but follows passed touches still gets
// the finger's moves and end. Nothing taking it, the world scrolls.
engine::TouchResult WorldRoot::onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) {
    BaseMainLayer* layer = ZimoTool::instance().mainLayer();
    if (!layer || layer->_noTouch) return engine::TouchResult::Swallow;
    const engine::Vec2 p = touch.location;
    std::vector<std::weak_ptr<engine::Node>> candidates;
    for (SceneObject* o : touchCandidates(p)) candidates.push_back(o->weak_from_this());
    _passedOn.erase(touch.id);
    _walk = Walk{};
    _walk.active = true;
    _walk.fingerId = touch.id;
    _walk.point = p;
    for (auto& w : candidates) {
        auto node = w.lock();
        auto* o = dynamic_cast<SceneObject*>(node.get());
        if (!o || !o->isRunning() || o->_ignoreTouch) continue;
        if (auto* item = dynamic_cast<DynamicNode*>(o)) {
            if (!canLift(*item)) continue;
            _walk = Walk{};
            carry(*item, touch.id, p);
            return engine::TouchResult::Swallow;
        }
        auto* piece = dynamic_cast<StaticNode*>(o);
        if (!piece || !offer(*piece, p.x, p.y, event)) continue;
        _walk = Walk{};
        return engine::TouchResult::Swallow;
    }
    _walk = Walk{};
    scrollTouchBegan(touch);
    return engine::TouchResult::Swallow;
}

std::vector<SceneObject*> WorldRoot::touchCandidates(const engine::Vec2& p) {
    std::vector<SceneObject*> out;
    // The characters of the screen-fixed bars are the bars' to hand out. Each node is
    // tested as the walk comes to it: the tests are const and leave the tree as it is.
    DrawOrder::forEachReachableAt(this, p, _fixedNode.get(), [&](engine::Node* n) {
        if (auto* o = sceneObjectOf(n); o && (o->takesTouchBeyondBox(p) || showsAt(*o, p))) out.push_back(o);
    });
    return out;
}

bool WorldRoot::showsAt(const SceneObject& o, const engine::Vec2& p) {
    if (!o.hitTest(p)) return false;
    if (!o.hasPicture() || o.isPlaceholder()) return true;
    return o.isOpaqueAt(p);
}

DynamicNode* WorldRoot::liftableAt(const engine::Vec2& p) {
    for (SceneObject* o : touchCandidates(p)) {
        if (!o->isRunning() || o->_ignoreTouch) continue;
        if (auto* item = dynamic_cast<DynamicNode*>(o); item && canLift(*item)) return item;
    }
    return nullptr;
}

bool WorldRoot::canLift(DynamicNode& item) {
    // A thing on an item is shut away with that item.
    const DynamicNode::Keeper keeper = item.keeper();
    bool free = true;
    if (keeper.piece)
        engine::Director::instance().runGuarded(engine::DispatchKind::Touch, keeper.piece.get(),
                                                [&] { free = keeper.piece->canTakeOut(*keeper.item); });
    return free;
}

SceneObject* WorldRoot::fingerOwner(int fingerId) const {
    auto it = _fingers.find(fingerId);
    if (it == _fingers.end()) return nullptr;
    if (it->second.mode == Mode::Carry) return it->second.node.lock().get();
    if (it->second.mode == Mode::Piece) return it->second.piece.lock().get();
    return nullptr;
}

bool WorldRoot::handTouchBegan(StaticNode& piece, double x, double y, const engine::TouchEvent& event) {
    return _walk.active ? offer(piece, x, y, event) : ask(piece, x, y, event);
}

bool WorldRoot::handFingerTo(DynamicNode& item) {
    if (!_walk.active || !item.isRunning()) return false;
    carry(item, _walk.fingerId, _walk.point);
    _walk.handedToItem = true;
    return true;
}

bool WorldRoot::ask(StaticNode& piece, double x, double y, const engine::TouchEvent& event) {
    bool took = false;
    engine::Director::instance().runGuarded(engine::DispatchKind::Touch, &piece, [&] {
        took = piece.canBeTouch({x, y}) && piece.onTouchBegan2(x, y, event);
    });
    return took;
}

bool WorldRoot::offer(StaticNode& piece, double x, double y, const engine::TouchEvent& event) {
    auto keep = std::static_pointer_cast<StaticNode>(piece.shared_from_this());
    if (std::find_if(_walk.offered.begin(), _walk.offered.end(),
                     [&](const std::weak_ptr<StaticNode>& w) { return w.lock() == keep; }) != _walk.offered.end())
        return _walk.takenBy.lock() == keep;
    _walk.offered.push_back(keep);
    const bool took = ask(piece, x, y, event);
    // A piece it handed the touch to while deciding may have taken the finger already, or
    // the piece handed the finger to an item it lifted: the finger stays where it went.
    if (!_walk.takenBy.expired()) return true;
    if (_walk.handedToItem) {
        _walk.takenBy = keep;
        return true;
    }
    if (took) {
        Finger f;
        f.mode = Mode::Piece;
        f.piece = keep;
        f.last = {x, y};
        _fingers[_walk.fingerId] = f;
        _walk.takenBy = keep;
        return true;
    }
    if (piece._followsPassedTouch) _passedOn[_walk.fingerId].push_back(keep);
    return false;
}

void WorldRoot::onTouchMoved(const engine::Touch& touch, const engine::TouchEvent& event) {
    if (auto it = _passedOn.find(touch.id); it != _passedOn.end())
        for (const auto& w : std::vector<std::weak_ptr<StaticNode>>(it->second))
            if (auto piece = lockAs(w))
                engine::Director::instance().runGuarded(engine::DispatchKind::Touch, piece.get(), [&] {
                    piece->onTouchMoved2(touch.location.x, touch.location.y, event);
                });
    auto it = _fingers.find(touch.id);
    if (it == _fingers.end()) return;
    Finger& f = it->second;
    switch (f.mode) {
        case Mode::Carry: follow(f, touch.location); break;
        case Mode::Piece:
            if (auto piece = lockAs(f.piece)) piece->onTouchMoved2(touch.location.x, touch.location.y, event);
            f.last = touch.location;
            break;
        case Mode::Scroll: scrollTouchMoved(touch); break;
        case Mode::None: break;
    }
}

void WorldRoot::onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) {
    if (auto it = _passedOn.find(touch.id); it != _passedOn.end()) {
        const auto followers = std::move(it->second);
        _passedOn.erase(it);
        for (const auto& w : followers)
            if (auto piece = lockAs(w))
                engine::Director::instance().runGuarded(engine::DispatchKind::Touch, piece.get(), [&] {
                    piece->onTouchEnded2(touch.location.x, touch.location.y, event);
                });
    }
    auto it = _fingers.find(touch.id);
    if (it == _fingers.end()) return;
    Finger f = it->second;
    _fingers.erase(it);
    switch (f.mode) {
        case Mode::Carry: release(f, event); break;
        case Mode::Piece:
            if (auto piece = lockAs(f.piece)) piece->onTouchEnded2(touch.location.x, touch.location.y, event);
            break;
        case Mode::Scroll:
        case Mode::None: break;
    }
}

void WorldRoot::release(Finger& f, const engine::TouchEvent& event) {
    auto node = lockAs(f.node);
    if (!node) return;
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->nodeTouchEndEvent(*node);
    // A character let go over the role bar goes back into the bar.
    if (_fixedNode && _fixedNode->takeDrop(*node)) return;
    ZimoTool::instance().dropNode(*node);
    ZimoTool::instance().markMapTableDirty();
    engine::Director::instance().runGuarded(engine::DispatchKind::Touch, node.get(), [&] { node->carryEnded(); });
    if (node->isRole() && node->isRunning())
        if (auto holder = std::dynamic_pointer_cast<StaticNode>(node->holder())) holder->roleTouchEnded(*node, event);
}

void WorldRoot::scrollTouchBegan(const engine::Touch& touch) {
    // A piece that hands its finger on keeps it: only the scroll's start point is set.
    if (auto it = _fingers.find(touch.id); it != _fingers.end()) {
        it->second.last = touch.location;
        return;
    }
    Finger f;
    f.mode = Mode::Scroll;
    f.last = touch.location;
    _fingers[touch.id] = f;
}

void WorldRoot::scrollTouchMoved(const engine::Touch& touch) {
    auto it = _fingers.find(touch.id);
    if (it == _fingers.end()) {
        scrollTouchBegan(touch);
        return;
    }
    engine::Vec2 d = touch.location - it->second.last;
    scrollBy(d.x, d.y);
    it->second.last = touch.location;
}

void WorldRoot::scrollTouchEnded(const engine::Touch& touch) { _fingers.erase(touch.id); }

}  // namespace common
