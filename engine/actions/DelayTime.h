/*
 * Lets time pass with an empty update, while the inherited step counts the seconds and returns any
 * surplus.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Waits its seconds.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(double seconds) : ActionInterval(seconds) {}
    static std::shared_ptr<DelayTime> create(double seconds) { return std::make_shared<DelayTime>(seconds); }
    void update(double) override {}
    ActionPtr clone() const override { return create(_duration); }
    // Waiting backwards is the same wait.
    ActionPtr reverse() const override { return create(_duration); }
};

}  // namespace engine
