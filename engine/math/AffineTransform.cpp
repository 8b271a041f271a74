/*
 * Builds translations and finds the bounding box of a mapped rectangle.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::translation(double x, double y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or skew can make any corner the outermost, so all four are mapped. A quarter turn
    // (x' = -y, y' = x) takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
