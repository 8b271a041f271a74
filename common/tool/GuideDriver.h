#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace common {

class StaticNode;

// A location's guide: it shows the child what can be played by calling the pieces'
// guideAction, which hops the piece and may start a voice line inviting the child.
//
// Turns: one target a turn, in the targets' order and round again, the first turn
// firstAfter seconds after start, each next one `every` seconds after the turn before
// it has ended (its voice line included). isFirst is set for the visit's first turn
// only, while the location's welcome may still be speaking. A turn finds the world
// locked (a popup open, an introductory guide running, touches off) and passes: the
// next comes `every` seconds later. A target with no hook of its own gets the common
// guide hop. Targets that are gone are skipped.
//
// Steps: a location's introductory guide runs targets' guideAction at given times
// after its start, once (firstVisit tells whether this is the location's first visit).
//
// Everything is scheduled on the owner node, so it ends with it.
class GuideDriver {
public:
    struct Target {
        std::weak_ptr<StaticNode> piece;
        // false: the piece defines no guideAction; the driver hops it itself.
        bool ownHook = true;
    };
    using Targets = std::function<std::vector<Target>()>;
    struct Timing {
        double firstAfter;
        double every;
    };
    struct Step {
        double at = 0;
        std::weak_ptr<StaticNode> piece;
        bool isFirst = false;
    };

    // The turns of the mall's floors and shops.
    static constexpr Timing kTurns{8, 20};
    static constexpr const char* kKey = "common.guideDriver";
    static constexpr const char* kStepKey = "common.guideDriver.step";
    // The common guide hop of a piece without a hook of its own.
    static constexpr const char* kHopSound = "sfx26101027";
    static constexpr double kHopTime = 0.4, kHopHeight = 30, kSquashTime = 0.1;

    // Whether this is the location's first visit: the number stored under key (the
    // location's namespace) is 1; it becomes 2, so that the next visit is not.
    static bool firstVisit(const std::string& key);

    // The pieces among nodes, each with its own hook.
    static std::vector<Target> withOwnHooks(const std::vector<std::weak_ptr<engine::Node>>& nodes);

    // Starts the turns on owner (a start again drops the pending turn).
    void start(engine::Node& owner, Targets targets, Timing timing = kTurns);
    // The next turn comes `every` seconds from now (firstAfter before the first turn);
    // nothing when not started.
    void restart();
    void stop();
    bool running() const { return !_owner.expired(); }
    // The turns begun in this visit (those passed included).
    int turns() const { return _turns; }

    // Runs each step's guideAction `at` seconds from now, on owner.
    static void runSteps(engine::Node& owner, const std::vector<Step>& steps);

    // The common guide hop: one hop in place, a squash and back, the guide sound.
    static void hop(StaticNode& piece);

private:
    void schedule(double delay);
    void runTurn();
    // Whether the world takes no part in a guide now.
    static bool worldBusy();

    std::weak_ptr<engine::Node> _owner;
    Targets _targets;
    Timing _timing;
    int _turns = 0;
    std::size_t _next = 0;
};

}  // namespace common
