#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(std::vector<ActionPtr> members) : ActionInterval(0), _members(std::move(members)) {
    std::erase(_members, nullptr);
    for (const auto& m : _members) _duration = std::max(_duration, m->getDuration());
}

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> members) {
    return std::make_shared<Spawn>(std::move(members));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_members.size(), false);
    _done = false;
    _leftover = 0;
    for (auto& m : _members) m->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _members[i]->stop();
    ActionInterval::stop();
}

double Spawn::step(double dt) {
    if (_done) return dt;
    bool all = true;
    double leftover = dt;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (!_target) return 0;  // stopped by one of its members
        if (_finished[i]) continue;
        double rest = _members[i]->step(dt);
        if (!_target) return 0;
        if (_members[i]->isDone()) {
            _finished[i] = true;
            _members[i]->stop();
        } else {
            all = false;
        }
        leftover = std::min(leftover, rest);
    }
    if (!all) return 0;
    _done = true;
    return leftover;
}



ActionPtr Spawn::clone() const {
    std::vector<ActionPtr> copy;
    for (const auto& m : _members) copy.push_back(m->clone());
    return create(std::move(copy));
}

ActionPtr Spawn::reverse() const {
    std::vector<ActionPtr> rev;
    for (const auto& m : _members) rev.push_back(m->reverse());
    return create(std::move(rev));
}

}  // namespace engine
