#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Jitters the node about the point where it started: each step puts it at an offset
// drawn from engine::Random within +-strength on both axes; at the end it is back at
// the start point.
class Shake : public ActionInterval {
public:
    Shake(double duration, double strength);
    static std::shared_ptr<Shake> create(double duration, double strength) {
        return std::make_shared<Shake>(duration, strength);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _strength); }
    ActionPtr reverse() const override { return clone(); }

private:
    double _strength;
    Vec2 _start;
};

}  // namespace engine
