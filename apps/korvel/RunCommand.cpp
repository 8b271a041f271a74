#include "apps/korvel/RunCommand.h"

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/MissingPictureReport.h"
#include "apps/korvel/ScriptFile.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptRunner.h"
#include "apps/korvel/Trace.h"

namespace korvel {

int RunCommand::run(const Options& options, std::ostream& out, std::ostream& err) {
    // Every line is read before anything runs; then the script is read again as it runs.
    std::optional<Settings> settings = ScriptFile::check(options.script, false, err);
    if (!settings) return CommandLine::kUsageStatus;

    const MissingPictureReport missingPictures(options.listMissing, err);
    Trace trace(out);
    GameSession session(&trace);
    // What the command line sets wins over the script's own settings.
    if (!session.start({options.store, options.settings.over(*settings), false})) {
        err << "korvel: start-up failed (see the log above)\n";
        return 1;
    }
    ScriptRunner runner(session, &trace);
    try {
        if (!ScriptFile::each(options.script, false, err, [&](const ScriptCommand& c) { runner.run(c); }))
            return CommandLine::kUsageStatus;
    } catch (const ScriptLineError& e) {
        ScriptFile::report(options.script, e.line(), e.message(), err);
        return CommandLine::kUsageStatus;
    }
    return 0;
}

}  // namespace korvel
