/*
 * Draws a node's children through a mask made by a separate node tree, the stencil. visit()
 * brackets the work in a fixed order: begin the clip, draw the stencil, switch to content, draw
 * the node itself, end the clip. Since the stencil is not a child, the base class does not reach
 * it, so each lifecycle hook here passes the call on after the base has run.
 */
#include "engine/nodes/ClippingNode.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/nodes/DrawNode.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNodePtr ClippingNode::create() { return std::make_shared<ClippingNode>(); }

ClippingNodePtr ClippingNode::create(const NodePtr& stencil) {
    auto clip = create();
    clip->setStencil(stencil);
    return clip;
}

ClippingNodePtr ClippingNode::createWithRect(const Rect& window) {
    // The rectangle is also the stencil's content box, so touches find its bounds.
    auto stencil = DrawNode::create();
    stencil->setPosition(window.origin);
    stencil->setContentSize(window.size);
    stencil->drawSolidRect({0, 0}, {window.size.width, window.size.height}, Color4{});
    return create(stencil);
}

void ClippingNode::setStencil(const NodePtr& stencil) {
    // Setting the same stencil again must not send it through exit and enter.
    if (stencil == _stencil) return;
    // A refused stencil leaves the previous one in place; null passes this test and removes the
    // clip.
    if (stencil && stencil->getParent()) {
        Log::warning("ClippingNode: a stencil must not have a parent; stencil refused");
        return;
    }
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    // A stencil set on a running node catches up on the hooks it missed. If the enter transition
    // is still under way, the second hook is left to onEnterTransitionDidFinish().
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        if (hasEnterTransitionFinished()) _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(double threshold) { _alphaThreshold = std::clamp(threshold, 0.0, 1.0); }

bool ClippingNode::allowsChildTouchAt(const Vec2& worldPoint) const {
    std::optional<Rect> window = childrenWindow();
    return !window || window->containsPoint(worldPoint);
}

std::optional<Rect> ClippingNode::childrenWindow() const {
    if (!_stencil || _inverted) return std::nullopt;
    // The stencil has no parent, so its cascade box is in this node's space.
    return getNodeToWorldTransform().apply(_stencil->getCascadeBoundingBox());
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, const VisitState& parentState) {
    if (!isVisible()) return;
    if (!_stencil) {
        Node::visit(renderer, parentTransform, parentState);
        return;
    }
    // Hold the stencil: drawing code must not lose it midway.
    NodePtr stencil = _stencil;
    renderer.beginClip(_alphaThreshold, _inverted);
    // The node's own transform is multiplied in by hand here, whereas Node::visit takes the
    // parent's. The fresh VisitState keeps the parent's state, such as its opacity, out of the
    // mask.
    stencil->visit(renderer, parentTransform * getNodeToParentTransform(), VisitState{});
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform, parentState);
    renderer.endClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    if (_stencil) _stencil->onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (_stencil) _stencil->onExit();
}

void ClippingNode::cleanup() {
    // Once the node counts as cleaned up, a repeated call stops here and does not reach the
    // stencil again.
    if (isCleanedUp()) return;
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

}  // namespace engine
