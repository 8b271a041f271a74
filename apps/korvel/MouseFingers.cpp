/*
 * Keeps the button and Shift state between window events and turns each event into zero or more
 * finger events, with finger 2 down only while finger 1 is.
 */
#include "apps/korvel/MouseFingers.h"

namespace korvel {

using Phase = engine::TouchDispatcher::Phase;
using Type = engine::WindowEvent::Type;

void MouseFingers::followShift(bool shift, std::vector<Input>& out) {
    if (!_down) return;
    if (shift && !_second) {
        _second = true;
        out.push_back({Phase::Began, 2, mirrored(_last)});
    } else if (!shift && _second) {
        _second = false;
        out.push_back({Phase::Ended, 2, mirrored(_last)});
    }
}

std::vector<MouseFingers::Input> MouseFingers::handle(const engine::WindowEvent& event) {
    std::vector<Input> out;
    switch (event.type) {
        case Type::MouseDown:
            if (_down) break;
            _down = true;
            _last = event.point;
            out.push_back({Phase::Began, 1, _last});
            followShift(event.shift, out);
            break;
        case Type::MouseMove:
            if (!_down) break;
            // Runs before _last changes, so finger 2 begins opposite the old point: on 1280x720
            // with _last (100, 50) it begins at (1180, 670), then a move to (110, 50) takes it to
            // (1170, 670).
            followShift(event.shift, out);
            _last = event.point;
            out.push_back({Phase::Moved, 1, _last});
            if (_second) out.push_back({Phase::Moved, 2, mirrored(_last)});
            break;
        case Type::MouseUp:
            if (!_down) break;
            _last = event.point;
            // Shift is not consulted here: finger 2 is lifted whenever it is down, so it never
            // outlasts finger 1.
            if (_second) out.push_back({Phase::Ended, 2, mirrored(_last)});
            out.push_back({Phase::Ended, 1, _last});
            _down = _second = false;
            break;
        case Type::KeyDown: followShift(event.shift, out); break;
        case Type::Quit: break;
    }
    return out;
}

}  // namespace korvel
