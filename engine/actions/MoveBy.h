#pragma once

#include "engine/actions/RelativeMove.h"

namespace engine {

// Moves the node by an offset in a straight line; adds up with other moves.
class MoveBy : public RelativeMove {
public:
    MoveBy(double duration, const Vec2& delta) : RelativeMove(duration), _delta(delta) {}
    static std::shared_ptr<MoveBy> create(double duration, const Vec2& delta) {
        return std::make_shared<MoveBy>(duration, delta);
    }
    ActionPtr clone() const override { return create(_duration, _delta); }
    ActionPtr reverse() const override { return create(_duration, -_delta); }

protected:
    Vec2 offsetAt(double t) const override { return _delta * t; }

private:
    Vec2 _delta;
};

}  // namespace engine
