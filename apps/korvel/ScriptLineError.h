#pragma once

#include <stdexcept>
#include <string>

namespace korvel {

// A line of a touch script that cannot be run: when parsing, or, for a target that
// names no object, when the line is reached. what() is "line N: message".
class ScriptLineError : public std::runtime_error {
public:
    ScriptLineError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), _line(line), _message(message) {}

    int line() const { return _line; }
    const std::string& message() const { return _message; }

private:
    int _line;
    std::string _message;
};

}  // namespace korvel
