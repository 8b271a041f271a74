#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Skews the node to the given angles in degrees, ending exactly there.
class SkewTo : public ActionInterval {
public:
    SkewTo(double duration, double skewX, double skewY) : ActionInterval(duration), _endX(skewX), _endY(skewY) {}
    static std::shared_ptr<SkewTo> create(double duration, double skewX, double skewY) {
        return std::make_shared<SkewTo>(duration, skewX, skewY);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _endX, _endY); }

private:
    double _endX, _endY;
    double _startX = 0, _startY = 0;
};

}  // namespace engine
