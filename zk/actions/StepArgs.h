#pragma once

#include <cstddef>
#include <string>

#include "zk/actions/Step.h"

namespace zk {

// Typed reading of one step's arguments (the elements after its verb). Each reader
// checks what it gets and throws std::invalid_argument with a message that names the
// verb, the argument and what was wrong.
class StepArgs {
public:
    // items is the whole step, verb first; it must outlive the StepArgs.
    explicit StepArgs(const Step::List& items);

    const std::string& verb() const { return _verb; }
    // The number of arguments after the verb.
    std::size_t size() const { return _items.size() - 1; }
    bool has(std::size_t i) const { return i < size(); }
    // Argument i (0 = the first after the verb).
    const Step& at(std::size_t i) const { return _items[i + 1]; }

    void expectCount(std::size_t min, std::size_t max) const;
    double number(std::size_t i, const char* what) const;
    // A finite time of 0 or more.
    double seconds(std::size_t i) const;
    // A whole number of at least min.
    int whole(std::size_t i, const char* what, int min) const;
    std::string text(std::size_t i, const char* what) const;
    // A point value, or a list of two numbers {x, y}.
    engine::Vec2 point(std::size_t i, const char* what) const;
    // A flag, or a number (0 is false).
    bool flag(std::size_t i, const char* what) const;
    Step::Function function(std::size_t i, const char* what) const;
    // A node that still exists.
    engine::NodePtr node(std::size_t i, const char* what) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    [[noreturn]] void wrong(std::size_t i, const char* what, const char* expected) const;

    const Step::List& _items;
    std::string _verb;
};

}  // namespace zk
