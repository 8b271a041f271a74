#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the node from its present scale to the given one (per axis), ending exactly
// there.
class ScaleTo : public ActionInterval {
public:
    ScaleTo(double duration, double sx, double sy) : ActionInterval(duration), _endX(sx), _endY(sy) {}
    static std::shared_ptr<ScaleTo> create(double duration, double s) { return create(duration, s, s); }
    static std::shared_ptr<ScaleTo> create(double duration, double sx, double sy) {
        return std::make_shared<ScaleTo>(duration, sx, sy);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _endX, _endY); }

protected:
    double _endX, _endY;
    double _startX = 1, _startY = 1;
};

}  // namespace engine
