#include "common/tool/GuideDriver.h"

#include <cmath>

#include "common/objects/StaticNode.h"

namespace common {

void GuideDriver::start(engine::Node& owner, Targets targets, Timing timing) {
    stop();
    _owner = owner.weak_from_this();
    _targets = std::move(targets);
    _timing = timing;
    _turns = 0;
    schedule(_timing.firstAfter);
}

void GuideDriver::restart() {
    if (!running()) return;
    schedule(_turns == 0 ? _timing.firstAfter : _timing.every);
}

void GuideDriver::stop() {
    if (auto owner = _owner.lock()) owner->unschedule(kKey);
    ++_generation;
    _owner.reset();
}

void GuideDriver::schedule(double delay) {
    auto owner = _owner.lock();
    if (!owner) return;
    owner->unschedule(kKey);
    const int generation = ++_generation;
    owner->scheduleOnce(
        [this, generation](double) {
            if (generation == _generation) runTurn();
        },
        std::max(0.0, delay), kKey);
}

void GuideDriver::runTurn() {
    ++_turns;
    runStep(0, _targets ? _targets() : std::vector<std::weak_ptr<engine::Node>>{});
}

void GuideDriver::runStep(std::size_t index, std::vector<std::weak_ptr<engine::Node>> targets) {
    auto owner = _owner.lock();
    if (!owner) return;
    // Skip what is gone; the turn ends after its last target.
    while (index < targets.size() && !targets[index].lock()) ++index;
    if (index >= targets.size()) {
        if (_timing.every > 0) schedule(_timing.every);
        return;
    }
    double wait = kStepGap;
    if (auto* piece = dynamic_cast<StaticNode*>(targets[index].lock().get())) {
        const std::optional<double> voice = piece->guideAction(_turns == 1);
        if (voice && std::isfinite(*voice) && *voice > 0) wait = *voice;
    }
    const int generation = ++_generation;
    owner->scheduleOnce(
        [this, generation, index, targets](double) {
            if (generation == _generation) runStep(index + 1, targets);
        },
        wait, kKey);
}

}  // namespace common
