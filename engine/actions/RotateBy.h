#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the node by an angle in degrees (clockwise positive). Turns the node got from
// elsewhere meanwhile are kept, so several turns on one node add up.
class RotateBy : public ActionInterval {
public:
    RotateBy(double duration, double degrees) : ActionInterval(duration), _angle(degrees) {}
    static std::shared_ptr<RotateBy> create(double duration, double degrees) {
        return std::make_shared<RotateBy>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _angle); }
    ActionPtr reverse() const override { return create(_duration, -_angle); }

private:
    double _angle;
    double _start = 0;
    double _previous = 0;
};

}  // namespace engine
