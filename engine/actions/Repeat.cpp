/*
 * Restarts one inner action until the count is reached, feeding each cycle the time the last one
 * left over. With a 1 s inner action, a step of 2.5 s finishes two cycles and runs 0.5 s of the
 * third.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat::Repeat(ActionPtr inner, int times) : ActionInterval(0), _inner(std::move(inner)), _times(times) {}

std::shared_ptr<Repeat> Repeat::create(ActionPtr inner, int times) {
    return std::make_shared<Repeat>(std::move(inner), times);
}

double Repeat::getDuration() const {
    if (_times < 0) return kForever;
    return _inner ? _inner->getDuration() * _times : 0;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _count = 0;
    // With nothing to run it is done at once, and step hands back its whole time.
    _done = !_inner || _times == 0;
    if (!_done) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // Once done, the inner action has already been stopped by step.
    if (_inner && !_done) _inner->stop();
    ActionInterval::stop();
}

double Repeat::step(double dt) {
    if (_done) return dt;
    double remaining = dt;
    const bool zeroLength = _inner->getDuration() <= 0;
    // Limits a finite repeat of a zero-length body to 10000 cycles a frame; 25000 cycles of an
    // instant action take three frames.
    int cyclesThisFrame = 0;
    while (true) {
        Node* target = _target;
        if (!target) return 0;
        remaining = _inner->step(remaining);
        // The inner step may have stopped this repeat, so the target is checked again before going
        // on.
        if (!_target) return 0;
        if (!_inner->isDone()) return 0;
        ++_count;
        if (_times >= 0 && _count >= _times) {
            _inner->stop();
            _done = true;
            return remaining;
        }
        _inner->startWithTarget(target);
        ++cyclesThisFrame;
        // A zero-length body would otherwise spin for ever within one frame.
        if (zeroLength && (_times < 0 || cyclesThisFrame >= 10000)) return 0;
        if (remaining <= kTimeEpsilon && !zeroLength) return 0;
    }
}

ActionPtr Repeat::clone() const { return create(_inner ? _inner->clone() : nullptr, _times); }

ActionPtr Repeat::reverse() const { return create(_inner ? _inner->reverse() : nullptr, _times); }

}  // namespace engine
