#pragma once

#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/window/Window.h"

namespace korvel {

// Turns the window's mouse into fingers. The left button is finger 1. While Shift is
// held with the button down, finger 2 is down too, at the point mirrored through the
// screen centre, so two-finger rules can be tried with one mouse. Shift pressed during
// a drag puts finger 2 down; Shift found released at the next mouse event lifts it.
class MouseFingers {
public:
    struct Input {
        engine::TouchDispatcher::Phase phase;
        int finger;
        engine::Vec2 point;
    };

    explicit MouseFingers(engine::Size screen) : _screen(screen) {}

    std::vector<Input> handle(const engine::WindowEvent& event);
    engine::Vec2 mirrored(const engine::Vec2& p) const { return {_screen.width - p.x, _screen.height - p.y}; }

private:
    // Finger 2 follows Shift while finger 1 is down.
    void followShift(bool shift, std::vector<Input>& out);

    engine::Size _screen;
    bool _down = false;
    bool _second = false;
    engine::Vec2 _last;
};

}  // namespace korvel
