#include "reliability/KorvelRun.h"

#include <string_view>

namespace reliability {
namespace {

// Each complete line of a trace as JSON; a line cut off by a kill is left out.
// Only lines that hold `part` are read (a trace line can hold a whole layout).
template <class Fn>
void forEachLine(const std::string& trace, const std::string& part, Fn fn) {
    std::size_t start = 0;
    for (std::size_t end; (end = trace.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view text(trace.data() + start, end - start);
        if (text.find(part) == std::string_view::npos) continue;
        nlohmann::json line = nlohmann::json::parse(trace.begin() + static_cast<std::ptrdiff_t>(start),
                                                    trace.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        if (!line.is_discarded() && line.is_object()) fn(line);
    }
}

}  // namespace

std::string KorvelRun::program() { return KORVEL_PROGRAM; }

std::vector<std::string> KorvelRun::arguments(const std::filesystem::path& store, const std::filesystem::path& script) {
    return {program(), "--store", store.string(), "--seed", "7", "--date", "2026-06-01", "run", script.string()};
}

std::vector<nlohmann::json> KorvelRun::sharedWrites(const std::string& trace, const std::string& key) {
    std::vector<nlohmann::json> out;
    forEachLine(trace, "\"" + key + "\"", [&](const nlohmann::json& line) {
        if (line.value("ev", "") == "store" && line.value("ns", "") == "shared" && line.value("key", "") == key)
            out.push_back(line.contains("value") ? line["value"] : nlohmann::json());
    });
    return out;
}

std::vector<std::string> KorvelRun::errors(const std::string& trace) {
    std::vector<std::string> out;
    forEachLine(trace, "\"error\"", [&](const nlohmann::json& line) {
        if (line.value("ev", "") == "error") out.push_back(line.dump());
    });
    return out;
}

}  // namespace reliability
