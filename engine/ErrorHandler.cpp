/*
 * Turns an exception that escapes a callback into an ErrorInfo and hands it to the one installed
 * handler, or to the log when there is none. guard goes through guardInPlace, whose catch block
 * calls describeCurrent and then report, so the exception is still current while it is described.
 */
#include "engine/ErrorHandler.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ScriptError.h"

namespace engine {
namespace {

ErrorHandler::Fn& current() {
    static ErrorHandler::Fn handler;
    return handler;
}

}  // namespace

const char* dispatchKindName(DispatchKind kind) {
    switch (kind) {
        case DispatchKind::Touch: return "touch";
        case DispatchKind::Action: return "action";
        case DispatchKind::DelayedCall: return "delayed call";
        case DispatchKind::Schedule: return "schedule";
        case DispatchKind::Update: return "update";
        case DispatchKind::SceneHook: return "scene hook";
        case DispatchKind::Startup: return "start-up";
        case DispatchKind::Other: return "call";
    }
    return "call";
}

ErrorHandler::Fn ErrorHandler::install(Fn handler) {
    Fn previous = std::move(current());
    current() = std::move(handler);
    return previous;
}

void ErrorHandler::report(const ErrorInfo& info) {
    try {
        if (current()) {
            current()(info);
            return;
        }
        Log::error("[ERROR] " + info.message + " (" + dispatchKindName(info.kind) + " " + info.where + ")");
    } catch (...) {
        // A handler that throws ends up here: its own error is dropped and the original message is
        // logged.
        Log::error("[ERROR] the error handler failed while reporting: " + info.message);
    }
}

ErrorInfo ErrorHandler::describeCurrent(DispatchKind kind, const Node* node) {
    ErrorInfo info;
    info.kind = kind;
    if (node) info.where = node->describePath();
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type. Call
        // this only from inside a catch block; a bare throw with no current exception ends the
        // program.
        throw;
    } catch (const ScriptError& e) {
        info.message = e.what();
        info.stack = e.stack();
    } catch (const std::exception& e) {
        info.message = e.what();
    } catch (...) {
        info.message = "unknown error";
    }
    return info;
}

bool ErrorHandler::guard(DispatchKind kind, const Node* node, const std::function<void()>& fn) {
    return guardInPlace(kind, node, fn);
}

}  // namespace engine
