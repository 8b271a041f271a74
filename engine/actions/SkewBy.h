#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Skews the node by the given angles in degrees. Skew the node got from elsewhere
// meanwhile is kept, so several skews on one node add up (a sway on top of a tilt).
class SkewBy : public ActionInterval {
public:
    SkewBy(double duration, double dx, double dy) : ActionInterval(duration), _delta(dx, dy) {}
    static std::shared_ptr<SkewBy> create(double duration, double dx, double dy) {
        return std::make_shared<SkewBy>(duration, dx, dy);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _delta.x, _delta.y); }
    ActionPtr reverse() const override { return create(_duration, -_delta.x, -_delta.y); }

private:
    Vec2 _delta;  // skew x, skew y
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
