#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs its inner action `times` times in a row, or for ever when times is negative.
// An inner action that takes no time runs at most once a frame when repeated for ever.
class Repeat : public ActionInterval {
public:
    Repeat(ActionPtr inner, int times);
    static std::shared_ptr<Repeat> create(ActionPtr inner, int times);
    static std::shared_ptr<Repeat> forever(ActionPtr inner) { return create(std::move(inner), -1); }

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    // Under an easing: runs up to t of the whole length (a finite repeat only).
    void update(double t) override {
        if (_times >= 0) advanceTo(t);
    }
    double getDuration() const override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    int completed() const { return _count; }
    const ActionPtr& inner() const { return _inner; }

private:
    ActionPtr _inner;
    int _times;
    int _count = 0;
    bool _done = false;
};

}  // namespace engine
