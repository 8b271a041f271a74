#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// One lap round an ellipse in the parent's space: the node is placed at
// centre + (rx cos a, ry sin a), the angle a going from `startDegrees` through a full
// turn, counter-clockwise or clockwise. The node is on the ellipse from the first step
// and back at its start point at the end.
class OvalMove : public ActionInterval {
public:
    OvalMove(double lapSeconds, const Vec2& centre, double rx, double ry, bool counterClockwise, double startDegrees)
        : ActionInterval(lapSeconds),
          _centre(centre),
          _rx(rx),
          _ry(ry),
          _counterClockwise(counterClockwise),
          _startDegrees(startDegrees) {}
    static std::shared_ptr<OvalMove> create(double lapSeconds, const Vec2& centre, double rx, double ry,
                                            bool counterClockwise, double startDegrees) {
        return std::make_shared<OvalMove>(lapSeconds, centre, rx, ry, counterClockwise, startDegrees);
    }
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _centre, _rx, _ry, _counterClockwise, _startDegrees); }
    // The same lap the other way round.
    ActionPtr reverse() const override {
        return create(_duration, _centre, _rx, _ry, !_counterClockwise, _startDegrees);
    }

    // The point of the ellipse at an angle in degrees (counter-clockwise from +x).
    Vec2 pointAt(double degrees) const;

private:
    Vec2 _centre;
    double _rx, _ry;
    bool _counterClockwise;
    double _startDegrees;
};

}  // namespace engine
