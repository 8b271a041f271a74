/*
 * Turns an error caught by the engine into text and hands it to the log, the native bridge and the
 * crash service in turn. handle builds the scene tag and the trace first, then offers them to each
 * outlet that is present. Since handle is noexcept, whatever is thrown on the way ends in its own
 * catch block, whose last log line goes through the equally silent writeLine.
 */
#include "startup/ErrorHook.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScriptError.h"
#include "zk/services/CrashReport.h"
#include "zk/services/Globals.h"
#include "zk/services/NV.h"

namespace startup {
namespace {

const std::string kDashes9(9, '-');
const std::string kDashes17(17, '-');

// A log that fails must not keep the error from the other outlets.
void writeLine(const std::string& line) noexcept {
    try {
        engine::Log::error(line);
    } catch (...) {
    }
}

}  // namespace

void ErrorHook::install() { engine::ErrorHandler::install(&ErrorHook::handle); }

std::string ErrorHook::sceneTag() {
    // An error can come before the engine.init step, so the director is asked for only when it
    // exists; without one the tag is "[nullScene]".
    engine::Scene* scene = engine::Director::exists() ? engine::Director::instance().getRunningScene() : nullptr;
    if (!scene) return "[nullScene]";
    const std::string& name = scene->getName();
    std::string tag = name.empty() ? "[noNameScene]" : "[" + name + "]";
    const zk::Globals& g = zk::Globals::instance();
    // The update module wins over the current one. With only CURRENT_MODULE_NAME set to
    // korvel_nursery, the scene Nursery gives "(korvel_nursery)[Nursery]".
    if (g.ZK_CURRENT_UPDATE_MODULE) return "(" + *g.ZK_CURRENT_UPDATE_MODULE + ")" + tag;
    if (g.CURRENT_MODULE_NAME) return "(" + *g.CURRENT_MODULE_NAME + ")" + tag;
    return tag;
}

std::string ErrorHook::trace(const engine::ErrorInfo& info) {
    std::string t = std::string("in ") + engine::dispatchKindName(info.kind);
    if (!info.where.empty()) t += " at " + info.where;
    if (!info.stack.empty()) t += "\n" + info.stack;
    return t;
}

void ErrorHook::handle(const engine::ErrorInfo& info) noexcept {
    try {
        // Both texts are made before anything is written, so a throw here leaves just the fallback
        // line in the log.
        const std::string tag = sceneTag();
        const std::string t = trace(info);
        writeLine("[ERROR]" + std::string(kLabel) + info.message);
        writeLine("[ERROR]" + t);

        const zk::Globals& g = zk::Globals::instance();
        zk::NV& nv = zk::NV::instance();
        // The tag gets a second pair of brackets here, as in "[(korvel_nursery)[Nursery]]", unlike
        // in the crash report.
        if (nv.hasScriptErrorCallback() && g.isios) nv.onScriptError("[" + tag + "]" + info.message + "\n" + t);

        zk::CrashReport& crash = zk::CrashReport::instance();
        if (crash.isAvailable()) {
            const std::string reportTag = g.CUR_VERSION ? "'" + *g.CUR_VERSION + "'" + tag : tag;
            // The full trace also shows the hook's own stack, below the place of the error.
            const std::string full = "stack traceback:\n" + t + "\nreported from:\n" + engine::captureStack(0);
            crash.reportCrash(reportTag + info.message, full);
            writeLine(kDashes9 + zk::CrashReport::kFunctionName + kDashes17 + "\t" + reportTag + info.message);
        }
    } catch (...) {
        // Reporting must never raise; the least that can be said goes to the log.
        writeLine("[ERROR]the error hook failed while reporting an error");
    }
}

}  // namespace startup
