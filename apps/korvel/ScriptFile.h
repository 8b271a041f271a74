#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "apps/korvel/Script.h"

namespace korvel {

// Reads and parses a touch script file for the program's commands.
class ScriptFile {
public:
    // The parsed script; nullopt when the file cannot be read or a line is bad, with
    // one line on err ("korvel: FILE:LINE: message").
    static std::optional<Script> load(const std::filesystem::path& file, bool inScene, std::ostream& err);
    // The line on err for a line that cannot run.
    static void report(const std::filesystem::path& file, int line, const std::string& message, std::ostream& err);

    // A script larger than this is refused rather than read.
    static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;
};

}  // namespace korvel
