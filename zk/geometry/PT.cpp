/*
 * Does point and rectangle tests on plain values, without any state. The rectangle methods pass
 * their input through normalized first, so the comparisons after it can rely on sizes of at least
 * 0.
 */
#include "zk/geometry/PT.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

// Whether p lies on the segment a-b (within a small tolerance for rounding).
bool onSegment(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b) {
    // The cross product is the distance from the line times the segment's length, so the tolerance
    // grows with the length. The range check below then rejects points on the line but beyond its
    // ends.
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const double length = a.distance(b);
    if (std::abs(cross) > 1e-9 * std::max(1.0, length)) return false;
    return p.x >= std::min(a.x, b.x) - 1e-9 && p.x <= std::max(a.x, b.x) + 1e-9 && p.y >= std::min(a.y, b.y) - 1e-9 &&
           p.y <= std::max(a.y, b.y) + 1e-9;
}

}  // namespace

engine::Rect PT::normalized(const engine::Rect& r) {
    // A negative width moves the origin to the other edge: x 10 with width -4 becomes x 6 with
    // width 4.
    double x = r.size.width < 0 ? r.origin.x + r.size.width : r.origin.x;
    double y = r.size.height < 0 ? r.origin.y + r.size.height : r.origin.y;
    return {x, y, std::abs(r.size.width), std::abs(r.size.height)};
}

bool PT::inRect(const engine::Vec2& p, const engine::Rect& r) { return normalized(r).containsPoint(p); }

bool PT::inPolygon(const engine::Vec2& p, const std::vector<engine::Vec2>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is covered too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vec2& a = polygon[i];
        const engine::Vec2& b = polygon[j];
        // Settled before the crossing count, which would take some edges as inside and others as
        // outside.
        if (onSegment(p, a, b)) return true;
        // Even-odd crossing of a ray towards +x.
        if ((a.y > p.y) != (b.y > p.y)) {
            // The corners lie on different sides of p.y, so the divisor is never 0. For p (1, 2)
            // and the edge (4, 0) to (4, 4), xAt is 4 and the flag flips.
            const double xAt = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < xAt) inside = !inside;
        }
    }
    return inside;
}

bool PT::rectIntersects(const engine::Rect& a, const engine::Rect& b) {
    return normalized(a).intersectsRect(normalized(b));
}

bool PT::rectContains(const engine::Rect& outer, const engine::Rect& inner) {
    const engine::Rect o = normalized(outer);
    const engine::Rect i = normalized(inner);
    return i.minX() >= o.minX() && i.maxX() <= o.maxX() && i.minY() >= o.minY() && i.maxY() <= o.maxY();
}

engine::Rect PT::scaleRect(const engine::Rect& r, double factor) {
    const engine::Rect n = normalized(r);
    // The sign of the factor is dropped, so -2 scales like 2.
    const double w = n.size.width * std::abs(factor);
    const double h = n.size.height * std::abs(factor);
    return {n.midX() - w / 2, n.midY() - h / 2, w, h};
}

}  // namespace zk
