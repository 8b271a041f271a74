#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

class ClippingNode;
using ClippingNodePtr = std::shared_ptr<ClippingNode>;

// Shows its children only where its stencil is drawn (or only where it is not, when
// inverted). The stencil is any node tree — a picture, a picture with child pictures,
// a filled rectangle — placed in the clipping node's own space and moved, scaled and
// animated on its own; it is not a child and is never drawn to the screen. It runs
// the lifecycle hooks together with the clipping node.
//
// alphaThreshold (0..1): a stencil pixel counts when its alpha exceeds threshold × 255.
// At 1 (the default) no alpha is tested and the stencil's whole shape counts, pictures
// as their full boxes. Without a stencil nothing is clipped.
//
// Touches: the clipping node itself never takes one. Its children are reachable only
// inside the stencil's bounding box (the content boxes of the stencil and its visible
// descendants; a draw node counts by its content size, which createWithRect sets); an
// inverted clip shows its children outside the stencil, so there they stay reachable
// everywhere.
class ClippingNode : public Node {
public:
    static ClippingNodePtr create();
    static ClippingNodePtr create(const NodePtr& stencil);
    // A rectangle window, the rectangle in the clipping node's own space.
    static ClippingNodePtr createWithRect(const Rect& window);

    std::string typeName() const override { return "ClippingNode"; }

    const NodePtr& getStencil() const { return _stencil; }
    // A stencil that already has a parent is refused (it would be drawn twice).
    void setStencil(const NodePtr& stencil);
    double getAlphaThreshold() const { return _alphaThreshold; }
    // Clamped to 0..1.
    void setAlphaThreshold(double threshold);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    bool hitTest(const Vec2& worldPoint) const override { return false; }
    bool allowsChildTouchAt(const Vec2& worldPoint) const override;
    // The stencil's screen box; nothing when inverted or without a stencil (the
    // children may then show anywhere).
    std::optional<Rect> childrenWindow() const override;

    void visit(Renderer& renderer, const AffineTransform& parentTransform, const VisitState& parentState) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    NodePtr _stencil;
    double _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace engine
