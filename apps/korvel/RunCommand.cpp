#include "apps/korvel/RunCommand.h"

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/ScriptFile.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptRunner.h"
#include "apps/korvel/Trace.h"

namespace korvel {

int RunCommand::run(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<Script> script = ScriptFile::load(options.script, false, err);
    if (!script) return CommandLine::kUsageStatus;

    Trace trace(out);
    GameSession session(&trace);
    // What the command line sets wins over the script's own settings.
    if (!session.start({options.store, options.settings.over(script->settings), false})) {
        err << "korvel: start-up failed (see the log above)\n";
        return 1;
    }
    try {
        ScriptRunner(session, &trace).run(script->commands);
    } catch (const ScriptLineError& e) {
        ScriptFile::report(options.script, e.line(), e.message(), err);
        return CommandLine::kUsageStatus;
    }
    return 0;
}

}  // namespace korvel
