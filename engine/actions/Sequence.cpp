/*
 * Walks a fixed list of steps with one current step, started only when its turn comes. Each step
 * gets the time the one before left over: with steps of 0.3 s and 0.5 s, a first frame of 0.4 s
 * finishes the first and gives 0.1 s to the second.
 */
#include "engine/actions/Sequence.h"

#include <cmath>

namespace engine {

namespace {
double sumDurations(const std::vector<ActionPtr>& steps) {
    double d = 0;
    for (const auto& s : steps) d += s ? s->getDuration() : 0;
    return d;
}
}  // namespace

Sequence::Sequence(std::vector<ActionPtr> steps) : ActionInterval(0), _steps(std::move(steps)) {
    // Nulls go before anything reads the list, so step, clone and reverse can use the entries
    // unchecked.
    std::erase(_steps, nullptr);
    _duration = sumDurations(_steps);
    _current = _steps.empty() ? nullptr : _steps.front().get();
}

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _index = 0;
    _current = _steps.empty() ? nullptr : _steps.front().get();
    // The first step is started by step(), not here; a later step thus reads the node as the
    // earlier ones left it.
    _currentStarted = false;
    _done = false;
}

void Sequence::stop() {
    // A step that has not started has nothing to stop, and finished ones were stopped in step.
    if (_current && _currentStarted) _current->stop();
    ActionInterval::stop();
}

double Sequence::step(double dt) {
    // Returning all the time lets an enclosing action spend it.
    if (_done) return dt;
    double remaining = dt;
    while (_current) {
        Node* target = _target;
        if (!target) return 0;  // stopped from inside one of its own steps
        // The steps never change after construction, so the sequence's own hold on the
        // current one keeps it alive through its step.
        Action* current = _current;
        if (!_currentStarted) {
            current->startWithTarget(target);
            _currentStarted = true;
        }
        remaining = current->step(remaining);
        // The step may have stopped this sequence, so the index must not move on.
        if (!_target) return 0;
        if (!current->isDone()) return 0;
        current->stop();
        ++_index;
        _current = _index < _steps.size() ? _steps[_index].get() : nullptr;
        _currentStarted = false;
    }
    _done = true;
    return remaining;
}

ActionPtr Sequence::clone() const {
    std::vector<ActionPtr> copy;
    for (const auto& s : _steps) copy.push_back(s->clone());
    return create(std::move(copy));
}

ActionPtr Sequence::reverse() const {
    std::vector<ActionPtr> rev;
    // Both the order and each step are reversed: A then B becomes reversed B, then reversed A.
    for (auto it = _steps.rbegin(); it != _steps.rend(); ++it) rev.push_back((*it)->reverse());
    return create(std::move(rev));
}

}  // namespace engine
