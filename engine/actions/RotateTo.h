#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the node to an angle in degrees (clockwise positive) the short way round, and
// ends with its rotation exactly at that angle.
class RotateTo : public ActionInterval {
public:
    RotateTo(double duration, double degrees) : ActionInterval(duration), _end(degrees) {}
    static std::shared_ptr<RotateTo> create(double duration, double degrees) {
        return std::make_shared<RotateTo>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _end); }

private:
    double _end;
    double _start = 0;
    double _turn = 0;  // signed degrees of the short way, at most a half turn
};

}  // namespace engine
