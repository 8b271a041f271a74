/*
 * Computes angles and quadratic Bezier curves, as a list of points or as straight pieces drawn
 * into a node. Both curve methods step the parameter evenly from 0 to 1.
 */
#include "zk/geometry/UPoint.h"

#include <cmath>
#include <numbers>

namespace zk {

double UPoint::quadAngle(const engine::Vec2& q, const engine::Vec2& p) {
    const engine::Vec2 d = q - p;
    if (d.x == 0 && d.y == 0) return 0;
    double degrees = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, so a q straight below p comes out as -90 and becomes 270.
    if (degrees < 0) degrees += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which would break the half-open
    // range.
    return degrees >= 360 ? 0 : degrees;
}

std::vector<engine::Vec2> UPoint::bezier2Points(const engine::Vec2& start, const engine::Vec2& control,
                                                const engine::Vec2& end, int n) {
    if (n < 1) n = 1;
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    points.back() = end;
    return points;
}

void UPoint::redrawBezierLine(const BezierLine& line, BezierLine& drawn) {
    // The comparison includes drawNode, so the same curve aimed at another node is drawn again.
    if (line == drawn) return;
    drawBezierLineBySegment(line);
    drawn = line;
}

engine::DrawNodePtr UPoint::drawBezierLineBySegment(const BezierLine& line) {
    engine::DrawNodePtr node = line.drawNode ? line.drawNode : engine::DrawNode::create();
    node->clear();
    const int n = line.segments < 1 ? 1 : line.segments;
    engine::Vec2 from = line.startPos;
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double u = 1 - t;
        // The last piece ends on endPos itself, free of rounding.
        const engine::Vec2 to = i == n ? line.endPos
                                       : line.startPos * (u * u) + line.controlPos * (2 * u * t) + line.endPos * (t * t);
        // Pieces count from 1, so a thickSegment of 0 or above n matches none.
        const double width = i == line.thickSegment ? line.thickStroke : line.stroke;
        node->drawSegment(from, to, width / 2, line.color);
        from = to;
    }
    return node;
}

}  // namespace zk
