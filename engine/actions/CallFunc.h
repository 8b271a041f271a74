#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function, taking no time. It runs only while its target still exists: a
// sequence whose node was cleaned up is stopped before it reaches the call.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
    ActionPtr clone() const override { return create(_fn); }
    ActionPtr reverse() const override { return create(_fn); }

protected:
    void execute() override {
        if (_fn) _fn();
    }

private:
    std::function<void()> _fn;
};

}  // namespace engine
