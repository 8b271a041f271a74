/*
 * Turns script text into commands and settings. line() splits the raw text into words and
 * parseLine() branches on the first one: a setting is stored in the parser and yields nothing,
 * another verb yields a ScriptCommand. Two flags carry over from line to line, _acted to keep
 * settings first and _entered to keep touches behind a scene, so lines must be given in script
 * order. A bad line leaves through bad(), which throws, so the code after a check can rely on the
 * checked value.
 */
#include "apps/korvel/ScriptParser.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ValueText.h"

namespace korvel {
namespace {

// parseLine() routes settings by this set, and parseSetting() takes whatever it does not name
// itself as scale. A word added here therefore needs its own branch there.
const std::set<std::string, std::less<>> kSettings{"seed", "date", "screen", "scale"};
const std::set<std::string, std::less<>> kDumps{"tree", "layout", "store", "sounds"};

// The cast matters because std::isspace is undefined for negative values, which bytes of UTF-8
// text have where char is signed. isTypeChar() casts for the same reason.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool isTypeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The words of a line up to its comment.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        // A '#' counts only where a word starts: "tap @S_bed#2 # second bed" gives the two words
        // "tap" and "@S_bed#2".
        if (i == text.size() || text[i] == '#') break;
        std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// Runs of spaces and tabs come out as single spaces, so a command's text can differ from the file
// in its spacing.
std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

// Being noreturn lets callers dereference an optional right after the check, and lets
// parseFinger() end without a return.
[[noreturn]] void bad(int line, const std::string& message) { throw ScriptLineError(line, message); }

// Both limits count the verb itself: 3 to 4 for drag means two targets and an optional duration.
void expectCount(const std::vector<std::string>& words, std::size_t least, std::size_t most, int line,
                 const char* usage) {
    if (words.size() < least || words.size() > most) bad(line, std::string("usage: ") + usage);
}

}  // namespace

Script ScriptParser::parse(std::string_view text, bool inScene) {
    ScriptParser parser(inScene);
    Script script;
    int number = 0;
    std::size_t pos = 0;
    // With <=, text that ends in a newline gives one more, blank line, which line() skips. The
    // break below ends the loop once the last piece has been read.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        if (auto command = parser.line(text.substr(pos, end - pos), ++number)) script.commands.push_back(std::move(*command));
        if (end == text.size()) break;
        pos = end + 1;
    }
    script.settings = parser.settings();
    return script;
}

std::optional<ScriptCommand> ScriptParser::line(std::string_view raw, int number) {
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    Line line{number, {}, wordsOf(raw)};
    if (line.words.empty()) return std::nullopt;
    line.text = joined(line.words);
    return parseLine(line);
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the character's
// first byte: with a three-byte character at bytes 59 to 61, the cut goes from 60 to 59. word[cut]
// is in range because the word is longer than the limit by then.
std::string ScriptParser::quoted(std::string_view word) {
    if (word.size() <= kMaxQuotedBytes) return "\"" + std::string(word) + "\"";
    // Cut where no UTF-8 character is split.
    std::size_t cut = kMaxQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(word.substr(0, cut)) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

std::optional<ScriptCommand> ScriptParser::parseLine(const Line& line) {
    const auto& w = line.words;
    const std::string& verb = w[0];
    if (kSettings.count(verb)) {
        // Settings do not set _acted themselves, so they may come in any order, and a repeated one
        // replaces the earlier value.
        if (_acted) bad(line.number, quoted(verb) + " is a setting: settings come before the other commands");
        parseSetting(line, _settings);
        return std::nullopt;
    }

    ScriptCommand command;
    command.line = line.number;
    command.text = line.text;
    const bool touches = verb == "tap" || verb == "drag" || verb == "down" || verb == "move" || verb == "up";
    if (touches && !_entered) bad(line.number, quoted(verb) + " needs a scene: enter one first");

    if (verb == "enter") {
        command.action = parseEnter(line);
        // Set only once the enter line has parsed. Whether the scene exists is found out when the
        // command runs.
        _entered = true;
    } else if (verb == "wait") {
        expectCount(w, 2, 2, line.number, "wait SECONDS");
        auto s = ValueText::number(w[1]);
        if (!s || *s < 0) bad(line.number, "wait needs a number of seconds of 0 or more, not " + quoted(w[1]));
        command.action = ScriptCommand::Frames{framesFor(line, *s)};
    } else if (verb == "frames") {
        expectCount(w, 2, 2, line.number, "frames N");
        auto n = ValueText::integer(w[1]);
        if (!n || *n < 0) bad(line.number, "frames needs a whole number of 0 or more, not " + quoted(w[1]));
        // Going through seconds puts frames under the same limit as wait, 3600 s or 216000 frames.
        // Rounding in framesFor() brings the count back: 7 becomes 0.1166... s and then 7 frames
        // again.
        command.action = ScriptCommand::Frames{framesFor(line, static_cast<double>(*n) / 60)};
    } else if (verb == "tap") {
        expectCount(w, 2, 2, line.number, "tap TARGET");
        command.action = ScriptCommand::Tap{parseTarget(w[1], line.number)};
    } else if (verb == "drag") {
        expectCount(w, 3, 4, line.number, "drag TARGET TARGET [SECONDS]");
        ScriptCommand::Drag drag{parseTarget(w[1], line.number), parseTarget(w[2], line.number)};
        if (w.size() == 4) {
            auto s = ValueText::number(w[3]);
            // Unlike wait, a drag refuses 0. The upper limit is tested here because drag seconds
            // do not pass through framesFor(); the runner turns them into moves.
            if (!s || *s <= 0 || *s > kMaxWaitSeconds)
                bad(line.number, "drag takes a number of seconds above 0, not " + quoted(w[3]));
            drag.seconds = *s;
        }
        command.action = drag;
    } else if (verb == "down" || verb == "move") {
        expectCount(w, 2, 3, line.number, verb == "down" ? "down TARGET [FINGER]" : "move TARGET [FINGER]");
        ScriptTarget target = parseTarget(w[1], line.number);
        int finger = parseFinger(line, 2);
        if (verb == "down") command.action = ScriptCommand::Down{target, finger};
        else command.action = ScriptCommand::Move{target, finger};
    } else if (verb == "up") {
        expectCount(w, 1, 2, line.number, "up [FINGER]");
        command.action = ScriptCommand::Up{parseFinger(line, 1)};
    } else if (verb == "back") {
        expectCount(w, 1, 1, line.number, "back");
        command.action = ScriptCommand::Back{};
    } else if (verb == "dump") {
        expectCount(w, 2, 2, line.number, "dump tree|layout|store|sounds");
        if (!kDumps.count(w[1])) bad(line.number, "dump takes tree, layout, store or sounds, not " + quoted(w[1]));
        command.action = ScriptCommand::Dump{w[1]};
    } else {
        bad(line.number, "unknown command " + quoted(verb));
    }
    // Reached by wait, back and dump as well as by enter and the touches, so a seed line after
    // "wait 1" is refused.
    _acted = true;
    return command;
}

void ScriptParser::parseSetting(const Line& line, Settings& settings) {
    const auto& w = line.words;
    const std::string& verb = w[0];
    if (verb == "seed") {
        expectCount(w, 2, 2, line.number, "seed N");
        auto n = ValueText::seed(w[1]);
        if (!n) bad(line.number, "seed needs a whole number from 0 to 2^64-1, not " + quoted(w[1]));
        settings.seed = *n;
    } else if (verb == "date") {
        expectCount(w, 2, 2, line.number, "date YYYY-MM-DD");
        auto d = ValueText::date(w[1]);
        if (!d) bad(line.number, "date needs a calendar date YYYY-MM-DD, not " + quoted(w[1]));
        settings.date = *d;
    } else if (verb == "screen") {
        expectCount(w, 3, 3, line.number, "screen W H");
        auto width = ValueText::integer(w[1]);
        auto height = ValueText::integer(w[2]);
        std::optional<Settings::Screen> s;
        // The range is checked only when both words are whole numbers; otherwise s stays empty and
        // the same message covers both failures.
        if (width && height) s = ValueText::screen(*width, *height);
        if (!s)
            bad(line.number, "screen needs two whole numbers from 1 to " + std::to_string(ValueText::kMaxScreenSide));
        settings.screen = *s;
    } else {
        expectCount(w, 2, 2, line.number, "scale K");
        auto k = ValueText::scale(w[1]);
        if (!k) bad(line.number, "scale needs a number above 0 and at most 10, not " + quoted(w[1]));
        settings.scale = *k;
    }
}

ScriptCommand::Enter ScriptParser::parseEnter(const Line& line) {
    const auto& w = line.words;
    if (w.size() < 2) bad(line.number, "usage: enter SCENE [key=value ...]");
    ScriptCommand::Enter enter{w[1]};
    // Catches a forgotten scene name: "enter level=2" would otherwise ask for a scene called
    // "level=2".
    if (w[1].find('=') != std::string::npos) bad(line.number, "enter needs a scene name before its parameters");
    for (std::size_t i = 2; i < w.size(); ++i) {
        // The first '=' divides key from value, so a key cannot contain one. Position 0 would mean
        // an empty key.
        const auto eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0)
            bad(line.number, "a scene parameter is written key=value, not " + quoted(w[i]));
        const std::string key = w[i].substr(0, eq);
        const std::string value = w[i].substr(eq + 1);
        if (enter.params.contains(key)) bad(line.number, "the parameter " + quoted(key) + " is given twice");
        // The order of these tests decides the JSON type. Integers are tried before general
        // numbers so that 3 is stored as an integer and only a value such as 3.5 as a
        // floating-point number; x,y becomes an array of two numbers.
        if (value == "true" || value == "false") {
            enter.params[key] = value == "true";
        } else if (auto n = ValueText::integer(value)) {
            enter.params[key] = *n;
        } else if (auto x = ValueText::number(value)) {
            enter.params[key] = *x;
        } else if (auto p = ValueText::point(value)) {
            enter.params[key] = nlohmann::json::array({p->x, p->y});
        } else {
            bad(line.number, "the parameter " + quoted(key) + " needs a number, true/false or x,y, not " + quoted(value));
        }
    }
    return enter;
}

ScriptTarget ScriptParser::parseTarget(std::string_view word, int line) {
    ScriptTarget target;
    target.text = std::string(word);
    const std::string named = quoted(target.text);
    if (word.empty() || word[0] != '@') {
        auto p = ValueText::point(word);
        if (!p) bad(line, "a target is X,Y or @TYPE[#N][+DX,DY], not " + named);
        target.point = *p;
        return target;
    }
    // For "@S_bed#2+10,-5", the type scan stops at the '#' in position 6, the index scan runs from
    // 7 to the '+' at 8, and "10,-5" is left as the offset.
    std::size_t i = 1;
    while (i < word.size() && isTypeChar(word[i])) ++i;
    target.type = std::string(word.substr(1, i - 1));
    if (target.type.empty()) bad(line, "a target names a type after '@', not " + named);
    if (i < word.size() && word[i] == '#') {
        std::size_t start = ++i;
        while (i < word.size() && word[i] != '+') ++i;
        auto n = ValueText::integer(word.substr(start, i - start));
        // The upper bound also keeps the cast to int below in range.
        if (!n || *n < 1 || *n > 1000000) bad(line, "the index after '#' is a whole number from 1, in " + named);
        target.index = static_cast<int>(*n);
    }
    if (i < word.size()) {
        // Whatever follows the type or index must start with '+', so "@S_bed-5,0" is refused and
        // not read as an offset.
        if (word[i] != '+') bad(line, "a target is X,Y or @TYPE[#N][+DX,DY], not " + named);
        auto offset = ValueText::point(word.substr(i + 1));
        if (!offset) bad(line, "the offset after '+' is DX,DY, in " + named);
        target.offset = *offset;
    }
    return target;
}

// `index` is the finger's place among the words, 2 after a target and 1 for up. A missing word
// means finger 1, and the text must match exactly, so "01" is refused.
int ScriptParser::parseFinger(const Line& line, std::size_t index) {
    if (line.words.size() <= index) return 1;
    const std::string& f = line.words[index];
    if (f == "1") return 1;
    if (f == "2") return 2;
    bad(line.number, "a finger is 1 or 2, not " + quoted(f));
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives 1, while 0.005 s gives 0. The
// limit also keeps the result well within int.
int ScriptParser::framesFor(const Line& line, double seconds) {
    if (seconds > kMaxWaitSeconds)
        bad(line.number, "one line waits at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " s");
    return static_cast<int>(std::llround(seconds * 60));
}

}  // namespace korvel
