#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

// Shows part of a picture node by a percentage: a bar that fills along a direction,
// or a radial sweep.
//
// Bar: the shown part grows from the midpoint (0..1 in the box) towards the edges;
// the change rate says along which axes it changes (1) and which stay whole (0). So
// midpoint (0,0) with rate (1,0) fills from the left edge to the right, and empties
// towards the left as the percentage falls. The picture node is held, not made a
// child: the timer draws it in place of the node tree.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // The timer takes the picture's content size.
    explicit ProgressTimer(NodePtr picture = nullptr);
    static std::shared_ptr<ProgressTimer> create(NodePtr picture = nullptr);
    std::string typeName() const override { return "ProgressTimer"; }

    const NodePtr& getPicture() const { return _picture; }
    void setPicture(NodePtr picture);

    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    // Both coordinates are clamped into 0..1.
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& m);
    const Vec2& getBarChangeRate() const { return _changeRate; }
    void setBarChangeRate(const Vec2& r);
    // 0..100; values outside are clamped, a non-number is ignored.
    double getPercentage() const { return _percentage; }
    void setPercentage(double percent);

    // The part of the content box a bar shows now, in node space.
    Rect getBarRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    NodePtr _picture;
    Type _type = Type::Radial;
    Vec2 _midpoint{0.5, 0.5};
    Vec2 _changeRate{1, 1};
    double _percentage = 0;
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

}  // namespace engine
