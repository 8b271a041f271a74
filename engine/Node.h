#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Action;
class Node;
class Renderer;
class Scene;
struct Touch;
struct TouchEvent;

using NodePtr = std::shared_ptr<Node>;
using WeakNodePtr = std::weak_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// What a node answers to the start of a touch.
enum class TouchResult {
    Pass,     // not interested: offer the touch to the next node behind
    Claim,    // follow this finger (moves and end) but let nodes behind see the start too
    Swallow,  // take the finger: moves and end come here, nobody behind sees it
};

// What a parent hands down while drawing: the cascaded opacity and tint. The blend is
// not handed down: a node sets it for its own picture only (see Sprite::setBlendFunc).
struct VisitState {
    double opacity = 1.0;  // 0..1, already multiplied by the ancestors that cascade
    Color3 color{};        // already multiplied by the ancestors that cascade colour
    BlendFunc blend{};     // how the node's own picture meets what lies under it
};

// A node of the scene graph.
//
// Coordinates: y grows upwards, rotation is in degrees, clockwise positive; skew is in
// degrees. A node's own content is the rectangle (0,0)-(contentSize) in its own space,
// and its position is where its anchor point sits in the parent's space.
//
// Ownership: a parent owns its children (shared pointers). Actions and schedules
// belong to their node and are removed when the node is cleaned up. Anything that can
// outlive a node holds a WeakNodePtr and checks it first.
//
// Draw order: children by z (a real number), equal z by arrival (the later in front);
// children with negative z draw behind the node's own content.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static NodePtr create();

    // --- geometry ---
    const Vec2& getPosition() const { return _position; }
    double getPositionX() const { return _position.x; }
    double getPositionY() const { return _position.y; }
    void setPosition(const Vec2& p);
    void setPosition(double x, double y) { setPosition(Vec2{x, y}); }
    void setPositionX(double x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(double y) { setPosition(Vec2{_position.x, y}); }

    const Vec2& getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(const Vec2& a);
    // The anchor in the node's own units (anchor * content size).
    Vec2 getAnchorPointInPoints() const { return {_anchor.x * _contentSize.width, _anchor.y * _contentSize.height}; }

    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& s);

    double getScale() const { return _scaleX; }
    double getScaleX() const { return _scaleX; }
    double getScaleY() const { return _scaleY; }
    void setScale(double s);
    void setScale(double sx, double sy);
    void setScaleX(double sx);
    void setScaleY(double sy);

    double getRotation() const { return _rotation; }
    void setRotation(double degrees);
    double getSkewX() const { return _skewX; }
    double getSkewY() const { return _skewY; }
    void setSkewX(double degrees);
    void setSkewY(double degrees);

    // Mirrors the node's own content inside its box (children are not mirrored).
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    void setFlippedX(bool f) { _flipX = f; }
    void setFlippedY(bool f) { _flipY = f; }

    bool isVisible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // Whether the node and every ancestor are visible: a node under a hidden parent is
    // neither drawn nor touched, whatever its own flag says.
    bool isShownInTree() const {
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }

    // 0..255; values outside are clamped.
    int getOpacity() const { return _opacity; }
    void setOpacity(int opacity);
    // The opacity as drawn: own opacity times the cascading ancestors'.
    int getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }

    const Color3& getColor() const { return _color; }
    void setColor(const Color3& c) { _color = c; }
    Color3 getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeColorEnabled(bool on) { _cascadeColor = on; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // A short type name used in error reports and dumps.
    virtual std::string typeName() const { return "Node"; }

    // --- z order ---
    double getLocalZOrder() const { return _z; }
    // Setting z (even to the value it has) gives the node a new arrival stamp, so it
    // draws above the others of that z. A NaN z is logged and taken as 0.
    void setLocalZOrder(double z);
    std::uint64_t getOrderOfArrival() const { return _arrival; }

    // --- children ---
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, double z);
    void addChild(const NodePtr& child, double z, int tag);
    void addChild(const NodePtr& child, double z, const std::string& name);
    Node* getParent() const { return _parent; }
    NodePtr getParentPtr() const;
    // Children in the order they were added.
    const std::vector<NodePtr>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    // Children in draw order (back to front). Sorted again only after a change; the check
    // is inline because every touch walks the whole scene through it.
    const std::vector<Node*>& getSortedChildren() const {
        if (_sortDirty || _sorted.size() != _children.size()) sortChildrenIfNeeded();
        return _sorted;
    }
    NodePtr getChildByTag(int tag) const;
    NodePtr getChildByName(const std::string& name) const;
    // Index of child in getChildren(), or -1.
    int indexOfChild(const Node* child) const;
    bool isAncestorOf(const Node* other) const;

    // Removing with cleanup stops the node's actions and schedules, for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    // Moves this node under newParent at z without destroying it: running actions,
    // schedules and identity survive and no enter or exit hook runs again.
    // Keeps the local numbers (position, scale, rotation) as they are.
    void changeParent(Node* newParent, double z);
    // As changeParent, but converts position, scale and rotation so that nothing
    // moves on screen (the skew is kept; see Node.cpp for the one case that cannot be
    // exact). A mirrored node stays mirrored.
    void changeParentKeepingWorld(Node* newParent, double z);

    // --- lifecycle, called by the engine; subclasses call the base ---
    bool isRunning() const { return _running; }
    // True between onEnterTransitionDidFinish and onExitTransitionDidStart.
    bool hasEnterTransitionFinished() const { return _enterFinished; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Children first, then this node's actions and schedules stop. Runs once per
    // removal: adding the node to a parent again re-arms it.
    virtual void cleanup();
    bool isCleanedUp() const { return _cleanedUp; }
    // The scene this node is in, or nullptr.
    Scene* getScene() const;

    // --- transforms and boxes ---
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    // Node space to the space of the root of its tree (the scene: the screen).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // The screen is the scene's space; the two names say which the caller means.
    AffineTransform getNodeToScreenTransform() const { return getNodeToWorldTransform(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Like the above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // Own content box in the parent's space.
    Rect getBoundingBox() const;
    // Own content box in world (screen) space.
    Rect getWorldBoundingBox() const;
    // World box of what the node shows: its own box and those of its descendants as far
    // as they can be seen. A hidden descendant, one drawn fully transparent, and the part
    // of one that a clipping node cuts away do not widen it. The node's own box always
    // counts, whatever its own opacity (a thing fading in still has its size).
    Rect getCascadeBoundingBox() const;
    // The screen area this node's children can be seen in (a clipping node's window),
    // or nothing when it does not limit them.
    virtual std::optional<Rect> childrenWindow() const { return std::nullopt; }

    // --- actions (run by the director's action manager) ---
    ActionPtr runAction(const ActionPtr& action);
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    void stopAllActions();
    ActionPtr getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- schedules (run by the director's scheduler) ---
    // update(dt) every frame, lower priority first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(double dt) {}
    // fn every interval seconds (0 = every frame), repeat more times after the first
    // (-1 = for ever), first after delay seconds.
    void schedule(std::function<void(double)> fn, const std::string& key, double interval = 0,
                  int repeat = -1, double delay = 0);
    void scheduleOnce(std::function<void(double)> fn, double delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses or resumes every action and schedule of this node, keeping their timing.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // --- touches ---
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool on) { _touchEnabled = on; }
    // When set, the node is offered touches anywhere on screen, not only on its box.
    bool isTouchAnywhere() const { return _touchAnywhere; }
    void setTouchAnywhere(bool on) { _touchAnywhere = on; }
    // Whether a screen point falls on the node's content box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether touches may reach this node's children at a screen point (clipping
    // nodes limit it to their stencil).
    virtual bool allowsChildTouchAt(const Vec2& worldPoint) const { return true; }
    virtual TouchResult onTouchBegan(const Touch& touch, const TouchEvent& event) { return TouchResult::Pass; }
    virtual void onTouchMoved(const Touch& touch, const TouchEvent& event) {}
    virtual void onTouchEnded(const Touch& touch, const TouchEvent& event) {}
    virtual void onTouchCancelled(const Touch& touch, const TouchEvent& event) { onTouchEnded(touch, event); }

    // --- drawing ---
    // Draws this node and its subtree; parentTransform maps the parent's space to the
    // screen.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, const VisitState& parentState);
    // Draws the node's own content; transform maps the node's space to the screen.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {}
    // The state this node hands its children while drawing.
    VisitState childState(const VisitState& parentState) const;

    // "Scene/Layer/Sprite(name)" for error reports.
    std::string describePath() const;

protected:
    void markTransformDirty() { _transformDirty = true; }

private:
    void insertChild(const NodePtr& child, double z);
    bool acceptsNewParent(const Node* newParent) const;
    void detachChild(std::size_t index, bool cleanup);
    void sortChildrenIfNeeded() const;
    void enterTree();
    void exitTree();

    // What the action manager reads and a move writes every frame lies first, in the
    // node's first cache line with its position.
    bool _paused = false;
    mutable bool _transformDirty = true;
    Vec2 _position;
    Vec2 _anchor;
    Size _contentSize;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0, _skewY = 0;
    bool _flipX = false, _flipY = false;
    bool _visible = true;
    int _opacity = 255;
    bool _cascadeOpacity = false;
    Color3 _color{};
    bool _cascadeColor = false;
    int _tag = -1;
    std::string _name;
    double _z = 0;
    std::uint64_t _arrival = 0;

    Node* _parent = nullptr;
    std::vector<NodePtr> _children;
    mutable std::vector<Node*> _sorted;
    mutable bool _sortDirty = false;

    mutable AffineTransform _transform;

    bool _running = false;
    bool _enterFinished = false;
    bool _cleanedUp = false;
    bool _touchEnabled = false;
    bool _touchAnywhere = false;
};

// Creates a node of type T with make_shared.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
