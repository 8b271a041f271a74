#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node in a straight line from where it is to a point, ending exactly there.
class MoveTo : public ActionInterval {
public:
    MoveTo(double duration, const Vec2& end) : ActionInterval(duration), _end(end) {}
    static std::shared_ptr<MoveTo> create(double duration, const Vec2& end) {
        return std::make_shared<MoveTo>(duration, end);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _end); }

private:
    Vec2 _end;
    Vec2 _start;
};

}  // namespace engine
