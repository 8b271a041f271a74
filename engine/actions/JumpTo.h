#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Hops the node from where it is to a point (see JumpBy), landing exactly there.
class JumpTo : public ActionInterval {
public:
    JumpTo(double duration, const Vec2& end, double height, int jumps);
    static std::shared_ptr<JumpTo> create(double duration, const Vec2& end, double height, int jumps) {
        return std::make_shared<JumpTo>(duration, end, height, jumps);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _end, _height, _jumps); }

private:
    Vec2 _end;
    double _height;
    int _jumps;
    Vec2 _start;
};

}  // namespace engine
