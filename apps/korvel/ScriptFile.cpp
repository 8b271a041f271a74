/*
 * Feeds a script file to a ScriptParser one line at a time and turns a failure into a single
 * message on err. check() and each() both go through read() and differ only in whether a callback
 * receives the commands. A parse error becomes a report() line and an empty result, while whatever
 * the callback throws goes on to the caller.
 */
#include "apps/korvel/ScriptFile.h"

#include <fstream>
#include <string>
#include <system_error>

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"

namespace korvel {
namespace {

enum class LineRead { Line, TooLong, End };

// The next line into `line` (without its newline), reading at most kMaxLineBytes of it.
LineRead nextLine(std::streambuf& in, std::string& line) {
    line.clear();
    // `any` separates a last line without a newline from the end of the file: "a" and "a\n" both
    // give one Line and then End.
    for (bool any = false;; any = true) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof()) return any ? LineRead::Line : LineRead::End;
        if (c == '\n') return LineRead::Line;
        // The newline is tested first, so a line of exactly 4096 bytes passes and the next byte
        // makes it TooLong. The rest of that line stays unread, so the caller has to stop there.
        if (line.size() == ScriptFile::kMaxLineBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

void ScriptFile::report(const std::filesystem::path& file, int line, const std::string& message, std::ostream& err) {
    err << "korvel: " << file.string() << ":" << line << ": " << message << '\n';
}

std::optional<Settings> ScriptFile::check(const std::filesystem::path& file, bool inScene, std::ostream& err) {
    return read(file, inScene, err, nullptr);
}

bool ScriptFile::each(const std::filesystem::path& file, bool inScene, std::ostream& err,
                      const std::function<void(const ScriptCommand&)>& run) {
    return read(file, inScene, err, &run).has_value();
}

std::optional<Settings> ScriptFile::read(const std::filesystem::path& file, bool inScene, std::ostream& err,
                                         const std::function<void(const ScriptCommand&)>* run) {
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
    ScriptParser parser(inScene);
    std::string text;
    int number = 0;
    for (LineRead r; (r = nextLine(*in.rdbuf(), text)) != LineRead::End;) {
        ++number;
        std::optional<ScriptCommand> command;
        try {
            if (r == LineRead::TooLong)
                throw ScriptLineError(number, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
            command = parser.line(text, number);
        } catch (const ScriptLineError& e) {
            report(file, e.line(), e.message(), err);
            return std::nullopt;
        }
        // Called outside the try block: a ScriptLineError thrown while a command runs must reach
        // the caller and not be reported here as a parse error.
        if (command && run) (*run)(*command);
    }
    return parser.settings();
}

}  // namespace korvel
