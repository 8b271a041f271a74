#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Per-frame updates and timed callbacks.
//
// Each frame runs the per-frame updates by priority (lower first, then registration
// order), then the interval and one-shot timers in registration order. A callback
// registered during a frame first runs in the next frame. Timers belong to their node
// (held weakly) and are dropped with it; a paused node's timers keep their progress.
// As with actions, a node still in its constructor cannot schedule (logged, ignored).
// A callback with no node (target nullptr) is a global one, named by its key alone.
// A one-shot (repeat 0) is reported to the error handler as a delayed call, a
// repeating one as a schedule.
class Scheduler {
public:
    using Fn = std::function<void(double)>;

    // fn after `delay` seconds (or after `interval` when delay is 0), then every
    // `interval` seconds (0 = every frame), `repeat` more times (-1 = for ever).
    void schedule(Fn fn, Node* target, const std::string& key, double interval, int repeat, double delay);
    void scheduleUpdate(Node* target, int priority, Fn fn);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleUpdate(const Node* target);
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Node* target) const;

    void update(double dt, std::uint64_t frame);

private:
    struct Timer {
        WeakNodePtr target;
        const Node* raw = nullptr;
        bool hasTarget = false;
        std::string key;
        Fn fn;
        double interval = 0;
        int repeat = -1;
        double delay = 0;
        double elapsed = 0;
        int executed = 0;
        bool inDelay = false;
        bool isUpdate = false;
        int priority = 0;
        std::uint64_t seq = 0;
        std::uint64_t startFrame = 0;
        bool removed = false;
    };
    using TimerPtr = std::shared_ptr<Timer>;

    // Ties the timer to its node; false (logged) for a node no shared pointer holds.
    static bool bind(Timer& t, Node* target);
    void add(const TimerPtr& t);
    bool run(Timer& t, double dt);

    std::vector<TimerPtr> _updates;  // sorted by (priority, seq)
    std::vector<TimerPtr> _timers;   // registration order
    std::vector<Timer*> _pass;       // the frame's pass over both, kept for its memory
    int _depth = 0;                  // update calls under way
    std::uint64_t _seq = 0;
};

}  // namespace engine
