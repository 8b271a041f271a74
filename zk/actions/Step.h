#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Node.h"
#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace zk {

// One value of an action list as written in code: a number, a text, a point, a flag,
// a function, a node, an action, or a nested list. A step is a list whose first
// element is its verb, followed by the verb's arguments:
//
//     A::line({ {"moveTo", 0.2, engine::Vec2{10, 20}}, {"fn", [this] { done(); }},
//               {"delay", 0.5}, {"easing", "backOut", {"scaleTo", 0.3, 1.2}} }).at(node);
//
// Braces make a list, so Step{other} is a list holding other, not a copy: copy with
// parentheses or '='. Nodes are held weakly: a step list never keeps a node alive.
class Step {
public:
    using Function = std::function<void()>;
    using List = std::vector<Step>;
    enum class Kind { Empty, Number, Text, Point, Flag, Function, List, Action, Node };

    Step() = default;
    Step(std::initializer_list<Step> items) : _value(List(items)) {}
    Step(List items) : _value(std::move(items)) {}
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    Step(T number) : _value(static_cast<double>(number)) {}
    Step(bool flag) : _value(flag) {}
    Step(const char* text) : _value(std::string(text ? text : "")) {}
    Step(std::string text) : _value(std::move(text)) {}
    Step(std::string_view text) : _value(std::string(text)) {}
    Step(const engine::Vec2& point) : _value(point) {}
    template <class T>
        requires std::is_base_of_v<engine::Action, T>
    Step(std::shared_ptr<T> action) : _value(engine::ActionPtr(std::move(action))) {}
    template <class T>
        requires std::is_base_of_v<engine::Node, T>
    Step(const std::shared_ptr<T>& node) : _value(engine::WeakNodePtr(node)) {}
    // A node not owned by a shared pointer cannot be held and makes an empty node value.
    Step(engine::Node* node);
    template <class F>
        requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, Step>)
    Step(F fn) : _value(Function(std::move(fn))) {}

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    bool is(Kind k) const { return kind() == k; }
    // A list whose first element is a text: one step, verb first.
    bool isVerbStep() const;

    // The value of each kind; asking for another kind than kind() is a programming
    // error caught by std::get.
    double number() const { return std::get<double>(_value); }
    const std::string& text() const { return std::get<std::string>(_value); }
    const engine::Vec2& point() const { return std::get<engine::Vec2>(_value); }
    bool flag() const { return std::get<bool>(_value); }
    const Function& function() const { return std::get<Function>(_value); }
    const List& list() const { return std::get<List>(_value); }
    const engine::ActionPtr& action() const { return std::get<engine::ActionPtr>(_value); }
    const engine::WeakNodePtr& node() const { return std::get<engine::WeakNodePtr>(_value); }

    // A short description for error messages: `text "abc"`, `number 2`, `a list of 3`.
    std::string describe() const;

private:
    // The order matches Kind.
    std::variant<std::monostate, double, std::string, engine::Vec2, bool, Function, List, engine::ActionPtr,
                 engine::WeakNodePtr>
        _value;
};

}  // namespace zk
