#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node along a cubic curve from where it is, pulled towards two control
// points, to an end point (all in the parent's space), ending exactly there.
class BezierTo : public ActionInterval {
public:
    BezierTo(double duration, const Vec2& control1, const Vec2& control2, const Vec2& end)
        : ActionInterval(duration), _c1(control1), _c2(control2), _end(end) {}
    static std::shared_ptr<BezierTo> create(double duration, const Vec2& control1, const Vec2& control2,
                                            const Vec2& end) {
        return std::make_shared<BezierTo>(duration, control1, control2, end);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _c1, _c2, _end); }

private:
    Vec2 _c1, _c2, _end;
    Vec2 _start;
};

}  // namespace engine
