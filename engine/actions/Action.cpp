/*
 * Turns frame time into progress: step adds up dt, passes update a value from 0 to 1 and returns
 * unused time. An interval without a target hands dt straight back.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/ScriptError.h"

namespace engine {

void Action::startWithTarget(Node* target) { _target = target; }

void Action::stop() { _target = nullptr; }

ActionPtr Action::reverse() const { throw ScriptError("this action cannot be reversed"); }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

double ActionInstant::step(double dt) {
    if (!_done) {
        // Set before the call, so a throw or a nested step cannot run it twice.
        _done = true;
        if (_target) update(1);
    }
    return dt;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _finished = false;
}

bool ActionInterval::isDone() const { return _finished; }

double ActionInterval::step(double dt) {
    if (_finished || !_target) return dt;
    _elapsed += dt;
    bool done = _elapsed >= _duration - kTimeEpsilon;
    double t = _duration <= 0 ? 1.0 : std::clamp(_elapsed / _duration, 0.0, 1.0);
    if (done) t = 1.0;
    update(t);
    if (!done) return 0;
    _finished = true;
    // With 0.95 s of 1 s elapsed, a 0.1 s step returns 0.05.
    return std::max(0.0, _elapsed - _duration);
}

void ActionInterval::advanceTo(double t) {
    double goal = t * getDuration();
    double delta = goal - _elapsed;
    // Written negated so that NaN, from 0 times an infinite duration, also returns.
    if (!(delta > 0)) return;
    _elapsed = goal;
    step(delta);
}

}  // namespace engine
