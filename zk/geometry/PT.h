#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace zk {

// Plain point and rectangle geometry (`PT`). Rectangles with a negative width or height
// are taken as the same area spanned the other way. Borders count as inside, and
// rectangles that only touch count as meeting, as with engine::Rect.
class PT {
public:
    static double distance(const engine::Vec2& a, const engine::Vec2& b) { return a.distance(b); }
    static bool inRect(const engine::Vec2& p, const engine::Rect& r);
    // Point in a polygon given by its corners in order (closed back to the first);
    // points on an edge count as inside. Fewer than three corners hold no point.
    static bool inPolygon(const engine::Vec2& p, const std::vector<engine::Vec2>& polygon);
    static bool rectIntersects(const engine::Rect& a, const engine::Rect& b);
    // True when inner lies wholly inside outer (shared borders allowed).
    static bool rectContains(const engine::Rect& outer, const engine::Rect& inner);
    // The rectangle scaled by factor about its centre (factor 1.2 = 20 % larger).
    static engine::Rect scaleRect(const engine::Rect& r, double factor);
    // The same area with a width and height of at least 0.
    static engine::Rect normalized(const engine::Rect& r);
};

}  // namespace zk
