#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Base of the moves that go by an offset from wherever the node is (MoveBy, JumpBy,
// BezierBy). Each update places the node at its start plus offsetAt(t); movement the
// node got from elsewhere since the last update is carried into the start, so several
// such moves on one node add up (a dip on top of a scroll) and one alone ends exactly
// at start + offsetAt(1).
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    explicit RelativeMove(double duration) : ActionInterval(duration) {}
    // The offset from the start point at progress t; offsetAt(0) is (0, 0).
    virtual Vec2 offsetAt(double t) const = 0;

private:
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
