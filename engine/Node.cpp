/*
 * Implements the scene tree: a node owns its children through shared pointers and points back at
 * its parent with a raw one. Entering or leaving a running tree drives the enter and exit hooks,
 * each of which walks on down to the children. Changes to the pose or the child order only set a
 * dirty flag, and the cached transform or sorted list is rebuilt when next needed. visit carries
 * transform, opacity and colour down the tree to draw it, while actions and schedules are handed
 * to the Director's managers with the node as their target.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// One rising counter serves all nodes, so no two share an arrival number and siblings of equal z
// have a definite order.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Works per channel with 255 standing for one, and cuts off the remainder: 200 by 128 is 25600 /
// 255, so 100.
Color3 multiply(const Color3& a, const Color3& b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}

// rotation * skew * scale: a node's pose about its anchor, without the translations.
AffineTransform linearPose(double rotation, double skewX, double skewY, double scaleX, double scaleY) {
    double r = radians(rotation);
    double cr = std::cos(r), sr = std::sin(r);
    // The first two numbers are where the x axis goes: a rotation of 90 sends (1, 0) to (0, -1),
    // which is clockwise when y points up.
    AffineTransform rot{cr, -sr, sr, cr, 0, 0};
    AffineTransform skew{1, std::tan(radians(skewY)), std::tan(radians(skewX)), 1, 0, 0};
    AffineTransform scale{scaleX, 0, 0, scaleY, 0, 0};
    // The rightmost factor acts first: scale, then skew, then rotation. changeParentKeepingWorld
    // takes this product apart again, so the two must agree on the order.
    return rot * skew * scale;
}

// A NaN z would break the ordering of the children (and the sort with it).
double checkedZ(double z) {
    if (!std::isnan(z)) return z;
    Log::warning("a z order that is not a number was given; 0 is used");
    return 0;
}

// The ancestors of n whose opacity (or colour) reaches it, topmost first.
template <class Cascades>
std::vector<const Node*> cascadingAncestors(const Node* n, Cascades cascades) {
    std::vector<const Node*> chain;
    // Stops at the first ancestor that does not cascade. childState starts afresh there, so
    // nothing higher up can reach n.
    for (const Node* p = n->getParent(); p && cascades(p); p = p->getParent()) chain.push_back(p);
    return {chain.rbegin(), chain.rend()};
}

}  // namespace

Node::Node() : _arrival(nextArrival()) {}

Node::~Node() {
    // Children may live on through other references, and their raw back pointer would then dangle.
    for (auto& c : _children) c->_parent = nullptr;
}

// A node has to be owned by a shared_ptr: enterTree, visit and changeParent call shared_from_this,
// which throws on a node that is not.
NodePtr Node::create() { return std::make_shared<Node>(); }

void Node::setPosition(const Vec2& p) {
    _position = p;
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& a) {
    _anchor = a;
    _transformDirty = true;
}

void Node::setContentSize(const Size& s) {
    _contentSize = s;
    _transformDirty = true;
}

void Node::setScale(double s) { setScale(s, s); }

void Node::setScale(double sx, double sy) {
    _scaleX = sx;
    _scaleY = sy;
    _transformDirty = true;
}

void Node::setScaleX(double sx) { setScale(sx, _scaleY); }
void Node::setScaleY(double sy) { setScale(_scaleX, sy); }

void Node::setRotation(double degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

void Node::setSkewX(double degrees) {
    _skewX = degrees;
    _transformDirty = true;
}

void Node::setSkewY(double degrees) {
    _skewY = degrees;
    _transformDirty = true;
}

void Node::setOpacity(int opacity) { _opacity = std::clamp(opacity, 0, 255); }

// Both are worked out from the top down with the same arithmetic as visit(), so what
// the getters say is what is drawn.
int Node::getDisplayedOpacity() const {
    double o = 1.0;
    for (const Node* p : cascadingAncestors(this, [](const Node* a) { return a->_cascadeOpacity; }))
        o = o * p->_opacity / 255.0;
    // Rounded once, at the end: 128 under a cascading parent of 128 is 128 / 255 * 128 = 64.25, so
    // 64.
    return static_cast<int>(std::lround(o * _opacity / 255.0 * 255.0));
}

Color3 Node::getDisplayedColor() const {
    Color3 c{};
    for (const Node* p : cascadingAncestors(this, [](const Node* a) { return a->_cascadeColor; }))
        c = multiply(c, p->_color);
    return multiply(c, _color);
}

void Node::setLocalZOrder(double z) {
    _z = checkedZ(z);
    // The fresh number moves the node behind its siblings of the same z in the order, so it is
    // drawn after them, even when z itself did not change.
    _arrival = nextArrival();
    if (_parent) _parent->_sortDirty = true;
}

// --- children ---

void Node::addChild(const NodePtr& child) { addChild(child, child ? child->_z : 0); }

void Node::addChild(const NodePtr& child, double z) { insertChild(child, z); }

void Node::addChild(const NodePtr& child, double z, int tag) {
    // Tested here because the tag is written before insertChild makes its own checks.
    if (!child) return;
    child->_tag = tag;
    insertChild(child, z);
}

void Node::addChild(const NodePtr& child, double z, const std::string& name) {
    if (!child) return;
    child->_name = name;
    insertChild(child, z);
}

void Node::insertChild(const NodePtr& child, double z) {
    // A child that has a parent must be removed first or moved with changeParent. Refusing
    // ancestors keeps the tree free of cycles; the loops that climb _parent would not end in one.
    if (!child || child.get() == this || child->_parent || child->isAncestorOf(this)) {
        Log::warning("addChild refused: the node is null, already has a parent, or would make a cycle");
        return;
    }
    child->_z = checkedZ(z);
    child->_arrival = nextArrival();
    child->_parent = this;
    // A node cleaned up on an earlier removal is cleaned up again on its next one.
    child->_cleanedUp = false;
    _children.push_back(child);
    _sortDirty = true;
    // Comes last, when the links are complete, so that the hooks can reach the parent and the
    // scene. If this node is not running yet, its own onEnter will reach the child later.
    if (_running) child->enterTree();
}

void Node::enterTree() {
    onEnter();
    Scene* scene = getScene();
    // onEnter may have taken the node out again, so the scene is looked up only now. In a scene
    // that is still fading in nothing is queued, because the scene's own hook walks down to the
    // node when the fade ends.
    if (scene && scene->isEnterTransitionFinished()) Director::instance().deferEnterFinished(shared_from_this());
}

void Node::exitTree() {
    // A node that never entered gets no exit hooks, so subtrees can be built and taken apart
    // outside a running scene without any.
    if (!_running) return;
    onExitTransitionDidStart();
    onExit();
}

NodePtr Node::getParentPtr() const { return _parent ? _parent->shared_from_this() : nullptr; }

void Node::sortChildrenIfNeeded() const {
    // _sorted holds raw pointers, so code that changes _children must set the flag, or the list
    // could name a child that is gone.
    if (!_sortDirty && _sorted.size() == _children.size()) return;
    _sorted.clear();
    _sorted.reserve(_children.size());
    for (const auto& c : _children) _sorted.push_back(c.get());
    // Ascending z, then arrival: z 0 with arrivals 5 and 9 and z -1 with arrival 7 come out as 7,
    // 5, 9. Arrivals are unique, so no two nodes tie and the sort need not be stable.
    std::sort(_sorted.begin(), _sorted.end(), [](const Node* a, const Node* b) {
        if (a->_z != b->_z) return a->_z < b->_z;
        return a->_arrival < b->_arrival;
    });
    _sortDirty = false;
}

NodePtr Node::getChildByTag(int tag) const {
    // Looks at direct children only, in the order they were added rather than by z; with
    // duplicates the earliest added wins.
    for (const auto& c : _children)
        if (c->_tag == tag) return c;
    return nullptr;
}

NodePtr Node::getChildByName(const std::string& name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c;
    return nullptr;
}

int Node::indexOfChild(const Node* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

// A node does not count as its own ancestor, which is why callers compare with this separately.
// Null gives false.
bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->_parent : nullptr; p; p = p->_parent)
        if (p == this) return true;
    return false;
}

void Node::removeChild(Node* child, bool cleanup) {
    int index = indexOfChild(child);
    // A null pointer or a node that is not a direct child is ignored without a warning.
    if (index < 0) return;
    detachChild(static_cast<std::size_t>(index), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // The list may hold the last reference, so this one keeps the child alive through the hooks
    // and the erase.
    NodePtr hold = _children[index];
    // Exit hooks run while the child is still attached; they may change the list, so
    // the child is looked up again afterwards.
    hold->exitTree();
    // Without cleanup the node's actions and schedules are not removed, which suits a node that
    // will be added again.
    if (cleanup) hold->cleanup();
    // A hook may have moved the child elsewhere already; then it is not ours to unlink.
    if (hold->_parent != this) return;
    int now = indexOfChild(hold.get());
    if (now >= 0) _children.erase(_children.begin() + now);
    hold->_parent = nullptr;
    _sortDirty = true;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (NodePtr c = getChildByTag(tag)) removeChild(c.get(), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Each removal shrinks _children and its hooks may change it further, so the loop runs over a
    // copy. A child already gone is skipped by removeChild, and one added by a hook stays.
    std::vector<NodePtr> copy = _children;
    for (auto& c : copy) removeChild(c.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (!_parent) {
        // A node without a parent, such as a root, has nothing to be unlinked from but can still
        // drop its actions and schedules.
        if (cleanup) this->cleanup();
        return;
    }
    NodePtr self = shared_from_this();
    _parent->removeChild(this, cleanup);
}

bool Node::acceptsNewParent(const Node* newParent) const {
    if (newParent && newParent != this && !isAncestorOf(newParent)) return true;
    Log::warning("changeParent refused: no parent, or the new parent lies inside the node");
    return false;
}

void Node::changeParent(Node* newParent, double z) {
    if (!acceptsNewParent(newParent)) return;
    // Erasing the node from the old parent's list could otherwise destroy it in the middle of the
    // move.
    NodePtr self = shared_from_this();
    bool wasRunning = _running;
    // Unlinks by hand rather than through removeChild, which would run exit hooks and cleanup;
    // this way actions and schedules survive the move. The old parent may also be the new one, in
    // which case the node just goes to the end of the list.
    if (_parent) {
        int i = _parent->indexOfChild(this);
        if (i >= 0) _parent->_children.erase(_parent->_children.begin() + i);
        _parent->_sortDirty = true;
        _parent = nullptr;
    }
    _z = checkedZ(z);
    _arrival = nextArrival();
    _parent = newParent;
    _cleanedUp = false;
    newParent->_children.push_back(self);
    newParent->_sortDirty = true;
    // Hooks run only when the move takes the node into or out of a running scene.
    if (wasRunning && !newParent->_running) {
        // The links are already changed, so these hooks see the new parent, unlike those in
        // detachChild, which see the old one.
        onExitTransitionDidStart();
        onExit();
    } else if (!wasRunning && newParent->_running) {
        enterTree();
    }
}

// The node's pose in the new parent's space is the old one carried through
// old parent -> screen -> new parent. Its linear part L is split again into
// rotation * skew * scale with the node's own skew kept: the first column of L gives the
// x scale (its sign kept from the node, so a mirrored node stays mirrored) and the
// rotation, the determinant gives the y scale. That is exact whenever the result can be
// shown without changing the skew (parents that differ by moves, turns, uniform scales
// and mirrors, or by axis scales for an unturned, unskewed node); otherwise the x axis
// and the area are kept. The rotation is taken within half a turn of the old number.
void Node::changeParentKeepingWorld(Node* newParent, double z) {
    if (!acceptsNewParent(newParent)) return;
    AffineTransform newParentWorld = newParent->getNodeToWorldTransform();
    // A transform with a zero determinant has no inverse, so no local numbers could give back the
    // old place on screen.
    if (newParentWorld.determinant() == 0) {
        Log::warning("changeParentKeepingWorld: the new parent is scaled to nothing; local numbers kept");
        changeParent(newParent, z);
        return;
    }
    // A node without a parent has its position in screen space already, so nothing has to be
    // carried over on that side.
    AffineTransform oldParentWorld = _parent ? _parent->getNodeToWorldTransform() : AffineTransform::identity();
    AffineTransform carry = newParentWorld.inverse() * oldParentWorld;
    // Needs the full carry, translation included. For example, from a parent moved by (100, 0) to
    // an unmoved one scaled by 2, with no anchor offsets, a node at (10, 0) goes to 110 / 2 = 55
    // and its scale of 1 becomes 0.5.
    Vec2 position = carry.apply(_position);
    // The rest concerns the linear part alone; the translation is already in position.
    carry.tx = carry.ty = 0;
    AffineTransform l = carry * linearPose(_rotation, _skewX, _skewY, _scaleX, _scaleY);

    double tanX = std::tan(radians(_skewX)), tanY = std::tan(radians(_skewY));
    // The determinant of the skew matrix, so that the determinant of l equals sx * sy * skewDet;
    // sy is solved from this below.
    double skewDet = 1 - tanX * tanY;
    // The first column of l is the turned vector (1, tanY) times sx, so its length divided by that
    // vector's length is the size of sx. A length has no sign, hence copysign.
    double sx = std::copysign(std::hypot(l.a, l.b) / std::hypot(1.0, tanY), _scaleX);
    double sy = _scaleY, rotation = _rotation;
    if (sx != 0 && skewDet != 0) {
        // Positive rotation lowers the angle, so it is the unturned direction minus the one found.
        // With no skew and a column pointing to (0, -1) that is 0 - (-90) = 90.
        rotation = degrees(std::atan2(tanY, 1.0) - std::atan2(l.b / sx, l.a / sx));
        // Picks the equal angle nearest the old number: from 350, a result of 10 becomes 350 + 20
        // = 370, so the number does not jump back by most of a turn.
        rotation = _rotation + std::remainder(rotation - _rotation, 360.0);
        sy = l.determinant() / (skewDet * sx);
    } else {
        // With a zero x scale or a collapsed skew the divisions above are impossible, so scale and
        // rotation keep their old numbers.
        sx = _scaleX;
    }
    changeParent(newParent, z);
    setPosition(position);
    setScale(sx, sy);
    setRotation(rotation);
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the walk: a child that a hook adds meanwhile enters through insertChild and, not
    // being in the copy, is not entered twice.
    _running = true;
    std::vector<NodePtr> copy = _children;
    // The copy may hold children that a hook has since removed or moved away; the parent test
    // leaves those out.
    for (auto& c : copy)
        if (c->_parent == this) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    _enterFinished = true;
    std::vector<NodePtr> copy = _children;
    for (auto& c : copy)
        if (c->_parent == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    // Cleared before the children are told, the reverse of onEnterTransitionDidFinish. A node that
    // enters again later can then get that hook again.
    _enterFinished = false;
    std::vector<NodePtr> copy = _children;
    for (auto& c : copy)
        if (c->_parent == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    _running = false;
    std::vector<NodePtr> copy = _children;
    // A sibling removed by another's hook already had its exit hooks from exitTree; the parent
    // test keeps it from getting them twice.
    for (auto& c : copy)
        if (c->_parent == this) c->onExit();
}

void Node::cleanup() {
    // Runs once for each time the node is attached, since insertChild and changeParent clear the
    // flag. Setting it first also stops a call that comes back here during the walk.
    if (_cleanedUp) return;
    _cleanedUp = true;
    std::vector<NodePtr> copy = _children;
    for (auto& c : copy) c->cleanup();
    // instance() would create a director just to remove nothing from it, so its existence is
    // tested first.
    if (Director::exists()) {
        Director::instance().actionManager().removeAllActionsFromTarget(this);
        Director::instance().scheduler().unscheduleAllForTarget(this);
    }
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Gives null when the topmost node is not a Scene, as for a subtree that has not been attached
    // yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- transforms ---

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    // position * rotation * skew * scale * (-anchor)
    Vec2 ap = getAnchorPointInPoints();
    // Read from the right: with an anchor offset of (20, 10), scale 2 and position (100, 50), the
    // corner (0, 0) goes to (-20, -10), then (-40, -20), and ends at (60, 30).
    _transform = AffineTransform::translation(_position.x, _position.y) *
                 linearPose(_rotation, _skewX, _skewY, _scaleX, _scaleY) * AffineTransform::translation(-ap.x, -ap.y);
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs to the root, putting each parent's transform on the left so that it acts after those
    // below it. The product is not cached, so the cost grows with depth.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The AR forms count from the anchor point instead of the node's (0, 0) corner.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, _contentSize.width, _contentSize.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{0, 0, _contentSize.width, _contentSize.height});
}

Rect Node::getCascadeBoundingBox() const {
    bool any = false;
    Rect box;
    auto add = [&](const Rect& r) {
        // The first box is taken as it is; joining it to the empty starting one would pull the
        // origin into the result.
        box = any ? box.unionWith(r) : r;
        any = true;
    };
    // window: where the node can still be seen (clipping ancestors below this node
    // narrow it); opacity: its opacity as drawn, relative to this node.
    std::function<void(const Node*, const std::optional<Rect>&, double)> walk =
        [&](const Node* n, const std::optional<Rect>& window, double opacity) {
            // The starting node counts even when transparent, while those below need some opacity.
            // A node with no size adds nothing itself, but its children are still walked.
            if ((n->_contentSize.width > 0 || n->_contentSize.height > 0) && (n == this || opacity > 0)) {
                const Rect own = n->getWorldBoundingBox();
                if (!window) add(own);
                else if (auto seen = own.intersectionWith(*window)) add(*seen);
            }
            std::optional<Rect> inner = window;
            if (std::optional<Rect> limit = n->childrenWindow()) {
                inner = inner ? inner->intersectionWith(*limit) : limit;
                // The two windows do not overlap, so nothing below this node can be seen and the
                // whole subtree is skipped.
                if (!inner) return;
            }
            // The starting node hands on 1.0 whatever its own opacity, so a container faded to 0
            // still measures its contents.
            const double handed = n == this || !n->_cascadeOpacity ? 1.0 : opacity;
            for (const auto& c : n->_children)
                if (c->_visible) walk(c.get(), inner, handed * c->_opacity / 255.0);
        };
    walk(this, std::nullopt, 1.0);
    if (!any) {
        // Nothing had a size or could be seen: the answer is an empty box at the node's position
        // on screen, not at the origin.
        Vec2 p = _parent ? _parent->convertToWorldSpace(_position) : _position;
        return {p.x, p.y, 0, 0};
    }
    return box;
}

// --- actions ---

ActionPtr Node::runAction(const ActionPtr& action) {
    if (!action) return nullptr;
    Director::instance().actionManager().addAction(action, this, _paused);
    return action;
}

void Node::stopAction(const ActionPtr& action) { Director::instance().actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }

ActionPtr Node::getActionByTag(int tag) const { return Director::instance().actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

// --- schedules ---

void Node::scheduleUpdate(int priority) {
    // The callback captures this without owning the node; cleanup takes it off again by target.
    Director::instance().scheduler().scheduleUpdate(this, priority, [this](double dt) { update(dt); });
}

void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(double)> fn, const std::string& key, double interval, int repeat,
                    double delay) {
    Director::instance().scheduler().schedule(std::move(fn), this, key, interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(double)> fn, double delay, const std::string& key) {
    Director::instance().scheduler().schedule(std::move(fn), this, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAllForTarget(this); }

void Node::pause() { _paused = true; }
void Node::resume() { _paused = false; }

// --- touches ---

bool Node::hitTest(const Vec2& worldPoint) const {
    AffineTransform t = getNodeToWorldTransform();
    // A node scaled to nothing has no inverse transform and no area to hit.
    if (t.determinant() == 0) return false;
    Vec2 p = t.inverse().apply(worldPoint);
    // Testing in the node's own space follows its turned or skewed outline rather than the larger
    // upright box. All four edges count as inside. Visibility and clipping are not looked at here.
    return p.x >= 0 && p.y >= 0 && p.x <= _contentSize.width && p.y <= _contentSize.height;
}

// --- drawing ---

VisitState Node::childState(const VisitState& parentState) const {
    VisitState s;
    // Without cascading the children start again at full opacity, which drops the ancestors' share
    // as well as this node's own.
    s.opacity = _cascadeOpacity ? parentState.opacity * _opacity / 255.0 : 1.0;
    s.color = _cascadeColor ? multiply(parentState.color, _color) : Color3{};
    return s;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, const VisitState& parentState) {
    if (!_visible) return;
    AffineTransform t = parentTransform * getNodeToParentTransform();
    // What the node draws itself with takes in the parent state even when its own cascading is
    // off; that setting affects only forChildren.
    VisitState own{parentState.opacity * _opacity / 255.0, multiply(parentState.color, _color)};
    VisitState forChildren = childState(parentState);
    const std::vector<Node*>& kids = getSortedChildren();
    // Hold the children for the duration: drawing code must not lose them midway.
    std::vector<NodePtr> hold;
    hold.reserve(kids.size());
    for (Node* k : kids) hold.push_back(k->shared_from_this());
    std::size_t i = 0;
    // The list is sorted by z, so one index serves both loops: children below 0 are drawn behind
    // the node, the others over it. With z of -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < hold.size() && hold[i]->_z < 0; ++i) hold[i]->visit(renderer, t, forChildren);
    draw(renderer, t, own);
    for (; i < hold.size(); ++i) hold[i]->visit(renderer, t, forChildren);
}

std::string Node::describePath() const {
    std::vector<const Node*> chain;
    // Collected from the node upwards and written in reverse, so the path starts at the root.
    // Names are added in brackets where set, in the form Type/Type(name).
    for (const Node* n = this; n; n = n->_parent) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += "/";
        out += (*it)->typeName();
        if (!(*it)->_name.empty()) out += "(" + (*it)->_name + ")";
    }
    return out;
}

}  // namespace engine
