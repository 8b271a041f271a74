#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace common {

class StaticNode;

// Runs a location's guide turns: at each turn the guide targets' guideAction(isFirst)
// run one after another, in the targets' order, each after the voice line of the one
// before it has ended (a target that starts no line hands on after kStepGap); isFirst
// is set during the first turn of the visit only. The first turn comes firstAfter
// seconds after start, the next ones every `every` seconds after the previous turn
// ended (every 0: one turn only). The schedule belongs to the owner node, so it ends
// with it; targets that are gone are skipped. A target's guideAction decides itself
// whether it acts now (a locked world, a busy piece).
class GuideDriver {
public:
    using Targets = std::function<std::vector<std::weak_ptr<engine::Node>>()>;
    static constexpr double kStepGap = 0.5;
    static constexpr const char* kKey = "common.guideDriver";

    struct Timing {
        double firstAfter = 0;
        double every = 0;
    };

    // Starts the turns on owner (a restart drops the pending turn).
    void start(engine::Node& owner, Targets targets, Timing timing);
    // The next turn comes `every` seconds from now (firstAfter before the first turn);
    // nothing when not started.
    void restart();
    void stop();
    bool running() const { return !_owner.expired(); }
    // The turns begun in this visit.
    int turns() const { return _turns; }

private:
    void schedule(double delay);
    void runTurn();
    void runStep(std::size_t index, std::vector<std::weak_ptr<engine::Node>> targets);

    std::weak_ptr<engine::Node> _owner;
    Targets _targets;
    Timing _timing;
    int _turns = 0;
    // Counts restarts, so that the steps of a turn dropped by a restart stop.
    int _generation = 0;
};

}  // namespace common
