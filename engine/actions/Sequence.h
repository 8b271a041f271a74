#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its steps one after the other. A step's leftover frame time goes to the next
// step, and instant steps that follow a finished one run in the same frame.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<ActionPtr> steps);
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> steps);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    // Under an easing: runs up to t of the whole length.
    void update(double t) override { advanceTo(t); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    const std::vector<ActionPtr>& steps() const { return _steps; }

private:
    std::vector<ActionPtr> _steps;
    std::size_t _index = 0;
    // _steps[_index] (null past the end), kept so a frame's step does not read the list.
    Action* _current = nullptr;
    bool _currentStarted = false;
    bool _done = false;
};

}  // namespace engine
