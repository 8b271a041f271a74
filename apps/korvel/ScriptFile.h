#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "apps/korvel/ScriptCommand.h"
#include "apps/korvel/Settings.h"

namespace korvel {

// Reads a touch script file for the program's commands, line by line: memory stays that of
// one line however long the script is. A script is read twice: check() reads every line
// before anything runs (so nothing of a bad script runs), then each() reads it again and
// hands over each command as it is read.
class ScriptFile {
public:
    // The script's settings when every line is good; nullopt when the file cannot be read
    // or a line is bad, with one line on err ("korvel: FILE:LINE: message").
    static std::optional<Settings> check(const std::filesystem::path& file, bool inScene, std::ostream& err);
    // Reads the script again and calls run with each command in order. False, with one line
    // on err, when the file cannot be read or a line is bad (it changed since check); what
    // run throws passes through.
    static bool each(const std::filesystem::path& file, bool inScene, std::ostream& err,
                     const std::function<void(const ScriptCommand&)>& run);
    // The line on err for a line that cannot run.
    static void report(const std::filesystem::path& file, int line, const std::string& message, std::ostream& err);

    // A script larger than this is refused rather than read.
    static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;
    // A longer line is a bad line; it is not read further.
    static constexpr std::size_t kMaxLineBytes = 4096;

private:
    static std::optional<Settings> read(const std::filesystem::path& file, bool inScene, std::ostream& err,
                                        const std::function<void(const ScriptCommand&)>* run);
};

}  // namespace korvel
