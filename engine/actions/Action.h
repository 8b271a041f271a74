#pragma once

#include <limits>
#include <memory>

#include "engine/Node.h"

namespace engine {

// Tolerance for comparing accumulated frame times with durations: sixty steps of
// 1/60 s must end a 1 s action on the sixtieth frame, not the sixty-first.
inline constexpr double kTimeEpsilon = 1e-9;

// An action changes its target over time. The action manager steps it once a frame.
//
// step(dt) advances the action by dt seconds and returns the part of dt it did not
// use because it finished (so a sequence hands a frame's leftover time to its next
// step and a run of 1/60 s steps adds up exactly). While it runs it returns 0.
class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;

    // Binds the action to a target and resets its progress.
    virtual void startWithTarget(Node* target);
    // Unbinds the action. A container stops its running children too. A stopped
    // action does nothing more, even in the middle of its own step.
    virtual void stop();
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh copy, not started.
    virtual ActionPtr clone() const = 0;
    // The action played backwards; actions that have no reverse throw ScriptError.
    virtual ActionPtr reverse() const;
    // Seconds the action lasts; infinity for endless ones.
    virtual double getDuration() const { return 0; }

    Node* getTarget() const { return _target; }
    bool isRunning() const { return _target != nullptr; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    int _tag = -1;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// An action with a fixed length.
class FiniteTimeAction : public Action {
public:
    double getDuration() const override { return _duration; }
    void setDuration(double d) { _duration = d; }

protected:
    double _duration = 0;
};

// An action that takes no time: it does its work on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    // Applies the action; progress t is ignored for instants.
    virtual void update(double t) { execute(); }

protected:
    virtual void execute() = 0;

private:
    bool _done = false;
};

// An action that runs over its duration: update(t) gets the progress 0..1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override;
    virtual void update(double t) = 0;
    double getElapsed() const { return _elapsed; }

protected:
    explicit ActionInterval(double duration = 0) { _duration = duration < 0 ? 0 : duration; }
    // For containers that run by step(dt): drives them by progress instead (under an
    // easing), stepping them forward to t of their length. Going back is ignored.
    void advanceTo(double t);
    double _elapsed = 0;
    bool _finished = false;
};

using ActionIntervalPtr = std::shared_ptr<ActionInterval>;

}  // namespace engine
