#include "apps/korvel/Program.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/PlaySession.h"
#include "apps/korvel/RunCommand.h"
#include "apps/korvel/ShotCommand.h"

namespace korvel {
namespace {

// Points KORVEL_RES_ROOT, which the engine's file look-up reads whenever its settings are
// reset (each session start), at the folder given, for as long as the program runs; the
// earlier value comes back afterwards, so a host calling main more than once (the tests)
// is left as it was.
struct ResourceRootOverride {
    explicit ResourceRootOverride(const std::filesystem::path& folder) {
        if (folder.empty()) return;
        if (const char* before = std::getenv(kVariable)) previous = before;
        active = true;
        ::setenv(kVariable, folder.c_str(), 1);
    }
    ~ResourceRootOverride() {
        if (!active) return;
        if (previous) ::setenv(kVariable, previous->c_str(), 1);
        else ::unsetenv(kVariable);
    }
    ResourceRootOverride(const ResourceRootOverride&) = delete;
    ResourceRootOverride& operator=(const ResourceRootOverride&) = delete;

    static constexpr const char* kVariable = "KORVEL_RES_ROOT";
    bool active = false;
    std::optional<std::string> previous;
};

}  // namespace

int Program::main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine::Result parsed = CommandLine::parse(argc, argv, out, err);
    if (!parsed.options) return parsed.exitStatus;
    const Options& options = *parsed.options;
    const ResourceRootOverride resources(options.res);
    switch (options.command) {
        case Options::Command::Play: return PlaySession::run(options, err);
        case Options::Command::Shot: return ShotCommand::run(options, err);
        case Options::Command::Run: return RunCommand::run(options, out, err);
    }
    return 1;
}

}  // namespace korvel
