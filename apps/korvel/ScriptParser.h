#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/korvel/Script.h"
#include "apps/korvel/ScriptTarget.h"

namespace korvel {

// Reads a touch script: one command a line, blank lines skipped, a comment from a '#'
// that starts a word to the end of the line (the '#' inside "@S_bed#2" is not one).
//
//   seed N | date YYYY-MM-DD | screen W H | scale K      settings, before any other line
//   enter SCENE [key=value ...]                            value: number, true/false, or x,y
//   wait SECONDS | frames N                                whole frames of 1/60 s
//   tap T | drag T T [SECONDS] | down T [F] | move T [F] | up [F]     fingers F: 1 or 2
//   back | dump tree|layout|store|sounds
//
// The first bad line throws ScriptLineError with its number; nothing of a bad script runs.
// Touch lines need a scene: an enter before them, or inScene for a script that starts in
// a scene entered already (korvel shot).
//
// A parser reads one line at a time, so a script file can be read line by line and each
// command run and forgotten before the next; parse() reads a whole text at once.
class ScriptParser {
public:
    explicit ScriptParser(bool inScene = false) : _entered(inScene) {}

    // One line (without its newline) numbered `number`: the command it gives, or nothing
    // for a blank line, a comment or a setting. Throws ScriptLineError for a bad line.
    std::optional<ScriptCommand> line(std::string_view raw, int number);
    // The settings of the lines read so far.
    const Settings& settings() const { return _settings; }

    static Script parse(std::string_view text, bool inScene = false);
    // One target word ("640,360", "@S_bed", "@S_bed#2+10,-5"); throws ScriptLineError
    // naming `line` when it is not one.
    static ScriptTarget parseTarget(std::string_view word, int line);
    // A word of a script in double quotes for a message, cut after kMaxQuotedBytes (with
    // its length said) so a huge word cannot flood the message.
    static std::string quoted(std::string_view word);

    // The longest wait one line may ask for, so a typo cannot hang a run.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr std::size_t kMaxQuotedBytes = 60;

private:
    struct Line {
        int number = 0;
        std::string text;
        std::vector<std::string> words;
    };
    std::optional<ScriptCommand> parseLine(const Line& line);
    static void parseSetting(const Line& line, Settings& settings);
    static ScriptCommand::Enter parseEnter(const Line& line);
    static int parseFinger(const Line& line, std::size_t index);
    static int framesFor(const Line& line, double seconds);

    Settings _settings;
    bool _entered;
    bool _acted = false;  // a line that acts has been read: settings must come before
};

}  // namespace korvel
