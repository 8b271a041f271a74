/*
 * Evaluates a cubic in Bernstein form; the start's term is zero and left out.
 */
#include "engine/actions/BezierBy.h"

namespace engine {

Vec2 BezierBy::curvePoint(const Vec2& c1, const Vec2& c2, const Vec2& end, double t) {
    double u = 1 - t;
    return c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace engine
