#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace reliability {

// Starting the `korvel` program of this build on a touch script, and reading its trace.
class KorvelRun {
public:
    // The program's path in the build folder.
    static std::string program();
    // The arguments of `korvel run SCRIPT` on a store file, with a fixed seed and date.
    static std::vector<std::string> arguments(const std::filesystem::path& store, const std::filesystem::path& script);

    // The values written under a key of the store's shared namespace, in order, from the
    // complete lines of a trace.
    static std::vector<nlohmann::json> sharedWrites(const std::string& trace, const std::string& key);
    // The lines of a trace that report errors.
    static std::vector<std::string> errors(const std::string& trace);
};

}  // namespace reliability
