#pragma once

#include "engine/actions/RelativeMove.h"

namespace engine {

// Hops the node by an offset: it travels the offset in a straight line while making
// `jumps` arcs of `height` above it (a negative height dips below it). Adds up with
// other moves; JumpBy with a zero offset jumps in place.
class JumpBy : public RelativeMove {
public:
    JumpBy(double duration, const Vec2& delta, double height, int jumps);
    static std::shared_ptr<JumpBy> create(double duration, const Vec2& delta, double height, int jumps) {
        return std::make_shared<JumpBy>(duration, delta, height, jumps);
    }
    ActionPtr clone() const override { return create(_duration, _delta, _height, _jumps); }
    ActionPtr reverse() const override { return create(_duration, -_delta, _height, _jumps); }

    // Where a jump by delta is at progress t, relative to its start. Each of the jumps
    // is a parabola that leaves and lands on the straight line.
    static Vec2 arcOffset(const Vec2& delta, double height, int jumps, double t);

protected:
    Vec2 offsetAt(double t) const override { return arcOffset(_delta, _height, _jumps, t); }

private:
    Vec2 _delta;
    double _height;
    int _jumps;
};

}  // namespace engine
