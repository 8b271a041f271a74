/*
 * Steps its members by the same frame time and marks each one that ends, so that it is stopped
 * there and then skipped. step() hands back the time the members did not use, but only in the
 * frame in which the last of them ends.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(std::vector<ActionPtr> members) : ActionInterval(0) {
    std::erase(members, nullptr);
    _members.reserve(members.size());
    for (auto& m : members) {
        _duration = std::max(_duration, m->getDuration());
        _members.push_back({std::move(m), false});
    }
}

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> members) {
    return std::make_shared<Spawn>(std::move(members));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& m : _members) m.finished = false;
    _started = true;
    _done = false;
    for (auto& m : _members) m.action->startWithTarget(target);
}

void Spawn::stop() {
    if (_started)
        for (auto& m : _members)
            if (!m.finished) m.action->stop();
    ActionInterval::stop();
}

double Spawn::step(double dt) {
    if (_done) return dt;
    bool all = true;
    double leftover = dt;
    for (auto& m : _members) {
        if (!_target) return 0;  // stopped by one of its members
        if (m.finished) continue;
        double rest = m.action->step(dt);
        // The member's step may have stopped this Spawn, and stop() has then already dealt with
        // the members.
        if (!_target) return 0;
        if (m.action->isDone()) {
            m.finished = true;
            m.action->stop();
        } else {
            all = false;
        }
        // The last to end leaves the least: with 0.2 and 0.4 seconds to go, a step of 0.5 leaves
        // 0.1.
        leftover = std::min(leftover, rest);
    }
    if (!all) return 0;
    _done = true;
    return leftover;
}

ActionPtr Spawn::clone() const {
    std::vector<ActionPtr> copy;
    for (const auto& m : _members) copy.push_back(m.action->clone());
    return create(std::move(copy));
}

ActionPtr Spawn::reverse() const {
    std::vector<ActionPtr> rev;
    for (const auto& m : _members) rev.push_back(m.action->reverse());
    return create(std::move(rev));
}

}  // namespace engine
