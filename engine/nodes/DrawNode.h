#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

class DrawNode;
using DrawNodePtr = std::shared_ptr<DrawNode>;

// A node that keeps a list of shapes in its own space and draws them in the order
// they were added. clear() forgets them, so a caller redrawing every frame reuses one
// node. Widths and radii are in node units and scale with the node. The node has no
// content size of its own.
class DrawNode : public Node {
public:
    static DrawNodePtr create() { return std::make_shared<DrawNode>(); }
    std::string typeName() const override { return "DrawNode"; }

    void clear() { _shapes.clear(); }
    std::size_t shapeCount() const { return _shapes.size(); }

    // A straight line with square ends.
    void drawLine(const Vec2& from, const Vec2& to, const Color4& color, double width = 1);
    // A thick line with round ends: every point within radius of the segment.
    void drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4& color);
    // Lines through the points, back to the first when closed.
    void drawPoly(const std::vector<Vec2>& points, bool closed, const Color4& color, double width = 1);
    // A polygon filled with fill (alpha 0: not filled) and outlined with border when
    // borderWidth > 0.
    void drawPolygon(const std::vector<Vec2>& points, const Color4& fill, double borderWidth, const Color4& border);
    // The outline of the axis-aligned rectangle with corners origin and dest.
    void drawRect(const Vec2& origin, const Vec2& dest, const Color4& color, double width = 1);
    void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4& color);
    // Curves cut into `segments` straight pieces (at least 1).
    void drawQuadBezier(const Vec2& from, const Vec2& control, const Vec2& to, int segments, const Color4& color,
                        double width = 1);
    void drawCubicBezier(const Vec2& from, const Vec2& control1, const Vec2& control2, const Vec2& to, int segments,
                         const Color4& color, double width = 1);
    // A filled disc.
    void drawDot(const Vec2& center, double radius, const Color4& color);

    // The segments + 1 points of a curve, from its start to its end.
    static std::vector<Vec2> quadBezierPoints(const Vec2& from, const Vec2& control, const Vec2& to, int segments);
    static std::vector<Vec2> cubicBezierPoints(const Vec2& from, const Vec2& control1, const Vec2& control2,
                                               const Vec2& to, int segments);

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    enum class Kind { Stroke, Fill, Dot };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;  // a dot keeps its centre here
        Color4 color;
        double width = 1;     // stroke width, or the dot's radius
        bool closed = false;
        bool round = false;
    };
    void addStroke(std::vector<Vec2> points, bool closed, const Color4& color, double width, bool round);

    std::vector<Shape> _shapes;
};

}  // namespace engine
