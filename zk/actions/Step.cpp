/*
 * Holds the parts of Step that take more than one expression: keeping a raw node weakly, telling a
 * verb step from a plain list, and wording a value for error messages.
 */
#include "zk/actions/Step.h"

#include <sstream>

namespace zk {

Step::Step(engine::Node* node) {
    engine::WeakNodePtr weak;
    // For a node that no shared_ptr owns, weak_from_this() gives an empty pointer without
    // throwing, and the value then reads as expired.
    if (node) weak = node->weak_from_this();
    _value = std::move(weak);
}

bool Step::isVerbStep() const {
    const List* items = std::get_if<List>(&_value);
    return items && !items->empty() && items->front().is(Kind::Text);
}

std::string Step::describe() const {
    std::ostringstream out;
    switch (kind()) {
        case Kind::Empty: return "nothing";
        case Kind::Number: out << "number " << number(); break;
        case Kind::Text: out << "text \"" << text() << "\""; break;
        case Kind::Point: out << "point (" << point().x << ", " << point().y << ")"; break;
        case Kind::Flag: return flag() ? "flag true" : "flag false";
        case Kind::Function: return function() ? "a function" : "an empty function";
        case Kind::List:
            // The verb test comes first, so {"delay", 1} reads as step "delay" and {1, 2} as a
            // list of 2.
            if (isVerbStep()) return "step \"" + list().front().text() + "\"";
            out << "a list of " << list().size();
            break;
        case Kind::Action: return action() ? "an action" : "an empty action";
        case Kind::Node: return node().expired() ? "a node that is gone" : "a node";
    }
    return out.str();
}

}  // namespace zk
