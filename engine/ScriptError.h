#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The project's own error type. It records the call stack at the point where it is
// made, so the error hook can report where the fault arose rather than where it was
// caught.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);
    const std::string& stack() const { return _stack; }

private:
    std::string _stack;
};

// The call stack of the caller, one frame a line.
std::string captureStack(int skipFrames = 1);

}  // namespace engine
