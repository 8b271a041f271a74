#include "apps/korvel/ScriptFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"

namespace korvel {

void ScriptFile::report(const std::filesystem::path& file, int line, const std::string& message, std::ostream& err) {
    err << "korvel: " << file.string() << ":" << line << ": " << message << '\n';
}

std::optional<Script> ScriptFile::load(const std::filesystem::path& file, bool inScene, std::ostream& err) {
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(file, ec);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
    std::ifstream in(file, std::ios::binary);
    if (!regular || ec || !in) {
        err << "korvel: cannot read the script " << file.string() << '\n';
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        err << "korvel: the script " << file.string() << " is larger than " << kMaxBytes / (1024 * 1024) << " MB\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ScriptParser::parse(text.str(), inScene);
    } catch (const ScriptLineError& e) {
        report(file, e.line(), e.message(), err);
        return std::nullopt;
    }
}

}  // namespace korvel
