#include "apps/korvel/Program.h"

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/PlaySession.h"
#include "apps/korvel/RunCommand.h"
#include "apps/korvel/ShotCommand.h"

namespace korvel {

int Program::main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine::Result parsed = CommandLine::parse(argc, argv, out, err);
    if (!parsed.options) return parsed.exitStatus;
    const Options& options = *parsed.options;
    switch (options.command) {
        case Options::Command::Play: return PlaySession::run(options, err);
        case Options::Command::Shot: return ShotCommand::run(options, err);
        case Options::Command::Run: return RunCommand::run(options, out, err);
    }
    return 1;
}

}  // namespace korvel
