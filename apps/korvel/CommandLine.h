#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/korvel/Options.h"

namespace korvel {

// Reads the program's arguments (CLI11):
//
//   korvel [OPTIONS] play [SCENE]
//   korvel [OPTIONS] shot SCENE OUT.png [--script FILE]
//   korvel [OPTIONS] run SCRIPT
//
// OPTIONS, before or after the command: --store PATH, --res DIR, --seed N,
// --date YYYY-MM-DD, --screen WxH, --scale K. Bad arguments write the error and a usage line to `err` and
// give exit status 2; --help writes the help to `out` and gives 0.
class CommandLine {
public:
    struct Result {
        std::optional<Options> options;  // set when the program is to run
        int exitStatus = 0;              // otherwise: how to end
    };
    // Reads an environment variable; nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    static Result parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static Result parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // korvel/store.sqlite in the user's data folder: $XDG_DATA_HOME when it is an absolute
    // path, else ~/.local/share. Empty when neither can be found.
    static std::filesystem::path defaultStorePath(const Environment& env);
    static std::filesystem::path defaultStorePath();

    static constexpr int kUsageStatus = 2;
    static constexpr const char* kUsage =
        "usage: korvel [--store PATH] [--list-missing] [--seed N] [--date YYYY-MM-DD] [--screen WxH] [--scale K] "
        "(play [SCENE] | shot SCENE OUT.png [--script FILE] | run SCRIPT)";
};

}  // namespace korvel
