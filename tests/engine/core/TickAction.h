#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// A test action: counts its steps, calls onStep on each, and ends after `limit` steps
// (never when limit is negative).
class TickAction : public Action {
public:
    explicit TickAction(int limit = -1, std::function<void()> onStep = nullptr)
        : _limit(limit), _onStep(std::move(onStep)) {}
    static std::shared_ptr<TickAction> create(int limit = -1, std::function<void()> onStep = nullptr) {
        return std::make_shared<TickAction>(limit, std::move(onStep));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        _steps = 0;
    }
    double step(double dt) override {
        ++_steps;
        if (_onStep) _onStep();
        return isDone() ? dt : 0;
    }
    bool isDone() const override { return _limit >= 0 && _steps >= _limit; }
    ActionPtr clone() const override { return create(_limit, _onStep); }
    int steps() const { return _steps; }

private:
    int _limit;
    std::function<void()> _onStep;
    int _steps = 0;
};

}  // namespace engine
