#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/actions/Action.h"

namespace engine {

void Scheduler::add(const TimerPtr& t) {
    t->seq = ++_seq;
    t->startFrame = Director::instance().getFrameCount();
    if (t->isUpdate) {
        auto pos = std::upper_bound(_updates.begin(), _updates.end(), t, [](const TimerPtr& a, const TimerPtr& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->seq < b->seq;
        });
        _updates.insert(pos, t);
    } else {
        _timers.push_back(t);
    }
}

bool Scheduler::bind(Timer& t, Node* target) {
    t.raw = target;
    if (!target) return true;
    t.target = target->weak_from_this();
    t.hasTarget = true;
    if (!t.target.expired()) return true;
    Log::warning("schedule ignored: the node is not held by a shared pointer yet (called from its constructor?)");
    return false;
}

void Scheduler::schedule(Fn fn, Node* target, const std::string& key, double interval, int repeat, double delay) {
    unschedule(key, target);
    auto t = std::make_shared<Timer>();
    if (!bind(*t, target)) return;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0, delay);
    t->inDelay = t->delay > 0;
    add(t);
}

void Scheduler::scheduleUpdate(Node* target, int priority, Fn fn) {
    unscheduleUpdate(target);
    auto t = std::make_shared<Timer>();
    if (!bind(*t, target)) return;
    t->fn = std::move(fn);
    t->isUpdate = true;
    t->priority = priority;
    add(t);
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (auto& t : _timers)
        if (!t->removed && t->raw == target && t->key == key) t->removed = true;
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (auto& t : _updates)
        if (!t->removed && t->raw == target) t->removed = true;
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    if (!target) return;
    for (auto& t : _timers)
        if (t->raw == target) t->removed = true;
    for (auto& t : _updates)
        if (t->raw == target) t->removed = true;
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t->removed = true;
    for (auto& t : _updates) t->removed = true;
}

// A timer of a node that died without a cleanup is dropped at the next update; until
// then a new node may live at the same address, so the dead one's timers do not count.
bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    for (const auto& t : _timers)
        if (!t->removed && t->raw == target && t->key == key && !(t->hasTarget && t->target.expired())) return true;
    return false;
}

// Runs one timer for this frame; returns false when it has ended.
bool Scheduler::run(Timer& t, double dt) {
    NodePtr target;
    if (t.hasTarget) {
        target = t.target.lock();
        if (!target) return false;
        if (target->isPaused()) return true;
    }
    DispatchKind kind = t.isUpdate ? DispatchKind::Update
                        : t.repeat == 0 ? DispatchKind::DelayedCall
                                         : DispatchKind::Schedule;
    if (t.isUpdate) {
        Director::instance().runGuarded(kind, target.get(), [&] { t.fn(dt); });
        return !t.removed;
    }
    t.elapsed += dt;
    if (t.inDelay) {
        if (t.elapsed < t.delay - kTimeEpsilon) return true;
        t.elapsed -= t.delay;
        t.inDelay = false;
        t.executed++;
        Director::instance().runGuarded(kind, target.get(), [&] { t.fn(t.delay); });
        if (t.repeat >= 0 && t.executed > t.repeat) return false;
        return !t.removed;
    }
    // Fires as often as it fell due this frame (an interval shorter than a frame fires
    // several times), bounded so a zero interval fires once.
    int guard = 0;
    while (!t.removed && t.elapsed >= t.interval - kTimeEpsilon && guard++ < 1000) {
        double fired = t.interval > 0 ? t.interval : t.elapsed;
        t.elapsed = t.interval > 0 ? t.elapsed - t.interval : 0;
        t.executed++;
        Director::instance().runGuarded(kind, target.get(), [&] { t.fn(fired); });
        if (t.repeat >= 0 && t.executed > t.repeat) return false;
        if (t.interval <= 0) break;
    }
    return !t.removed;
}

// The frame runs the timers as they stood at its start. Timers leave the lists only at the
// end of this call, so the lists hold every one of them through the frame and the pass
// can go by plain pointers; a callback that adds a timer (which may insert into the
// middle of the per-frame updates) changes the lists, not the pass.
void Scheduler::update(double dt, std::uint64_t frame) {
    // Taken out while it runs, so that a nested call (a callback stepping the director)
    // gets a list of its own; only the outermost call drops ended timers.
    ++_depth;
    std::vector<Timer*> pass;
    pass.swap(_pass);
    pass.clear();
    for (const auto& t : _updates) pass.push_back(t.get());
    for (const auto& t : _timers) pass.push_back(t.get());
    for (Timer* p : pass) {
        Timer& t = *p;
        if (t.removed || t.startFrame >= frame) continue;
        if (!run(t, dt)) t.removed = true;
    }
    pass.clear();
    _pass.swap(pass);
    if (--_depth > 0) return;
    auto gone = [](const TimerPtr& t) { return t->removed; };
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), gone), _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), gone), _timers.end());
}

}  // namespace engine
