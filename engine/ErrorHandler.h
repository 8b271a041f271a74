#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

class Node;

// Where an error escaped from: the kind of dispatch that caught it.
enum class DispatchKind { Touch, Action, DelayedCall, Schedule, Update, SceneHook, Startup, Other };

const char* dispatchKindName(DispatchKind kind);

struct ErrorInfo {
    DispatchKind kind = DispatchKind::Other;
    std::string message;   // what() of the exception, or a fixed text for unknown ones
    std::string where;     // the node path and type when a node was involved
    std::string stack;     // the stack where the error was raised, when known
};

// One installable handler receives every exception that escapes a callback the
// engine runs. The frame and the game go on afterwards.
class ErrorHandler {
public:
    using Fn = std::function<void(const ErrorInfo&)>;

    // Installs a handler and returns the previous one. Without a handler, errors go
    // to the release log.
    static Fn install(Fn handler);
    static void report(const ErrorInfo& info);

    // Runs fn; an exception escaping it is handed to the handler. Returns false when
    // fn threw. The handler itself never lets an exception out.
    static bool guard(DispatchKind kind, const Node* node, const std::function<void()>& fn);
    // The same, with fn called in place: for calls made for every node of a walk, where
    // wrapping each one in a std::function and calling through it costs more than the
    // call itself.
    template <class Fn>
    static bool guardInPlace(DispatchKind kind, const Node* node, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (...) {
            report(describeCurrent(kind, node));
            return false;
        }
    }

    // Builds the report for the exception currently being handled.
    static ErrorInfo describeCurrent(DispatchKind kind, const Node* node);
};

}  // namespace engine
