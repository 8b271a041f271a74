#pragma once

#include "engine/actions/RelativeMove.h"

namespace engine {

// Moves the node along a cubic curve that leaves from where it is, is pulled towards
// two control points and ends at an end point, all three relative to the start.
// Adds up with other moves.
class BezierBy : public RelativeMove {
public:
    BezierBy(double duration, const Vec2& control1, const Vec2& control2, const Vec2& end)
        : RelativeMove(duration), _c1(control1), _c2(control2), _end(end) {}
    static std::shared_ptr<BezierBy> create(double duration, const Vec2& control1, const Vec2& control2,
                                            const Vec2& end) {
        return std::make_shared<BezierBy>(duration, control1, control2, end);
    }
    ActionPtr clone() const override { return create(_duration, _c1, _c2, _end); }
    // The same curve travelled from its end back to its start.
    ActionPtr reverse() const override { return create(_duration, _c2 - _end, _c1 - _end, -_end); }

    // The point of the cubic curve from (0, 0) through c1 and c2 to end at progress t.
    static Vec2 curvePoint(const Vec2& c1, const Vec2& c2, const Vec2& end, double t);

protected:
    Vec2 offsetAt(double t) const override { return curvePoint(_c1, _c2, _end, t); }

private:
    Vec2 _c1, _c2, _end;
};

}  // namespace engine
