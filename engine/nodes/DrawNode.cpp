/*
 * Records shapes as data and replays them to the renderer on each draw. The public methods reduce
 * to three kinds: outlines, lines and curves go through addStroke(), while fills and dots are
 * appended directly. Drawing leaves the list as it is, so shapes stay until clear().
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addStroke(std::vector<Vec2> points, bool closed, const Color4& color, double width, bool round) {
    // A stroke that could not be seen is dropped without a word, so shapeCount() may not grow
    // after a call.
    if (points.size() < 2 || width <= 0) return;
    _shapes.push_back({Kind::Stroke, std::move(points), color, width, closed, round});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4& color, double width) {
    addStroke({from, to}, false, color, width, false);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4& color) {
    // The stroke takes a full width: radius 5 becomes width 10.
    addStroke({from, to}, false, color, radius * 2, true);
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, const Color4& color, double width) {
    addStroke(points, closed, color, width, false);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4& fill, double borderWidth,
                           const Color4& border) {
    if (points.size() < 3) return;
    if (fill.a > 0) _shapes.push_back({Kind::Fill, points, fill, 0, true, false});
    // Added after the fill, so the border is painted over it. One call can thus add two shapes,
    // one or none.
    if (borderWidth > 0 && border.a > 0) addStroke(points, true, border, borderWidth, false);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& dest, const Color4& color, double width) {
    // The corners go round the edge: (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3). Any
    // other order would cross the sides.
    addStroke({origin, {dest.x, origin.y}, dest, {origin.x, dest.y}}, true, color, width, false);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4& color) {
    // Border width 0 leaves just the fill, so a colour with alpha 0 adds nothing.
    drawPolygon({origin, {dest.x, origin.y}, dest, {origin.x, dest.y}}, color, 0, color);
}

void DrawNode::drawQuadBezier(const Vec2& from, const Vec2& control, const Vec2& to, int segments,
                              const Color4& color, double width) {
    addStroke(quadBezierPoints(from, control, to, segments), false, color, width, false);
}

void DrawNode::drawCubicBezier(const Vec2& from, const Vec2& control1, const Vec2& control2, const Vec2& to,
                               int segments, const Color4& color, double width) {
    addStroke(cubicBezierPoints(from, control1, control2, to, segments), false, color, width, false);
}

void DrawNode::drawDot(const Vec2& center, double radius, const Color4& color) {
    if (radius <= 0) return;
    // The radius travels in the width field, and draw() reads it back from there.
    _shapes.push_back({Kind::Dot, {center}, color, radius, false, false});
}

std::vector<Vec2> DrawNode::quadBezierPoints(const Vec2& from, const Vec2& control, const Vec2& to, int segments) {
    const int n = std::max(1, segments);
    std::vector<Vec2> out;
    // Widened before adding 1, so the sum cannot overflow int.
    out.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        // The three weights add up to 1. From (0, 0) by control (10, 20) to (20, 0), the middle t
        // = 0.5 weighs them 0.25, 0.5, 0.25 and gives (10, 10).
        out.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
    }
    return out;
}

std::vector<Vec2> DrawNode::cubicBezierPoints(const Vec2& from, const Vec2& control1, const Vec2& control2,
                                              const Vec2& to, int segments) {
    const int n = std::max(1, segments);
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125; at t = 0 and t = 1 just the
        // matching end point is left.
        out.push_back(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t));
    }
    return out;
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    for (const Shape& s : _shapes) {
        switch (s.kind) {
            case Kind::Stroke:
                renderer.strokePolyline(s.points, s.closed, s.width, s.round, s.color, transform, state);
                break;
            case Kind::Fill:
                renderer.fillPolygon(s.points, s.color, transform, state);
                break;
            case Kind::Dot:
                renderer.fillCircle(s.points.front(), s.width, s.color, transform, state);
                break;
        }
    }
}

}  // namespace engine
