#pragma once

#include <string>

#include "engine/ErrorHandler.h"

namespace startup {

// The game's only error channel: every error the engine catches at a dispatch boundary
// (touch, action step, delayed call, update, scene hook, start-up step) ends here.
//
// For each error, in this order:
//   1. the scene tag: "[nullScene]" without a running scene; otherwise "[" + its name + "]"
//      ("[noNameScene]" when it has none), prefixed by "(" + ZK_CURRENT_UPDATE_MODULE + ")"
//      when that global is set, else by "(" + CURRENT_MODULE_NAME + ")" when that one is;
//   2. release-log line "[ERROR]C++ ERROR: " + the error text;
//   3. release-log line "[ERROR]" + the trace (see trace());
//   4. on iOS only, when the native bridge offers its callback: "[" + tag + "]" + text +
//      "\n" + trace to the bridge;
//   5. when the crash-report service is present: the tag gets "'" + CUR_VERSION + "'" in
//      front when the version is set, the service receives (tag + text, the full trace),
//      and release-log line "---------reportCrash-----------------" + "\t" + tag + text.
//
// Every service is looked up at the moment of the error and skipped when it is not up
// yet, so the hook works from the first start-up step on. It never throws and changes
// nothing but the log and the outside services it reports to.
class ErrorHook {
public:
    // Installs the hook as the engine's error handler.
    static void install();
    // Reports one error (the installed handler).
    static void handle(const engine::ErrorInfo& info) noexcept;

    // The tag of step 1 for the scene running now.
    static std::string sceneTag();
    // Where the error escaped: the dispatch kind, the node path when a node was involved,
    // then the stack where the error was raised when it is known.
    static std::string trace(const engine::ErrorInfo& info);

    static constexpr const char* kLabel = "C++ ERROR: ";
};

}  // namespace startup
