#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// Moves a ProgressTimer's percentage from where it is at the start to a value over
// the duration, linearly. Stopping it leaves the percentage where it got to. On a
// target that is not a ProgressTimer it logs once at the start and does nothing.
class ProgressTo : public ActionInterval {
public:
    ProgressTo(double seconds, double percent);
    static std::shared_ptr<ProgressTo> create(double seconds, double percent);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _to); }

private:
    double _to;
    double _from = 0;
};

}  // namespace engine
