/*
 * Turns the argument list into either Options to run with or an exit status to end with. CLI11
 * first fills Raw with plain text, settingsOf then converts the values through ValueText, and
 * parse adds the command, the folders and the file names. Conversion waits until the whole list
 * has parsed, so an unknown option is reported ahead of a bad value. The failures found here pass
 * through usageError, while a help request leaves by CLI11's own exit.
 */
#include "apps/korvel/CommandLine.h"

#include <cstdlib>
#include <system_error>

#include <CLI/CLI.hpp>

#include "apps/korvel/ValueText.h"

namespace korvel {
namespace {

// Empty text means the option was not given, so no separate flag is kept. play and shot share
// scene, and shot and run share script; that works because exactly one command is accepted.
struct Raw {
    std::string store, res, seed, date, screen, scale;
    std::string scene, out, script;
    bool listMissing = false;
};

// A value that CLI11 let through but the program cannot use.
struct BadValue {
    std::string message;
};

// Stops at the first bad value, in the order seed, date, screen, scale. Fields not given stay
// unset instead of taking a default here, so run can still use the script's own settings for them.
Settings settingsOf(const Raw& raw) {
    Settings s;
    if (!raw.seed.empty()) {
        s.seed = ValueText::seed(raw.seed);
        // Tests whether a value came back, not the value itself, so a seed of 0 is accepted.
        if (!s.seed) throw BadValue{"--seed needs a whole number from 0 to 2^64-1, not \"" + raw.seed + "\""};
    }
    if (!raw.date.empty()) {
        s.date = ValueText::date(raw.date);
        if (!s.date) throw BadValue{"--date needs a calendar date YYYY-MM-DD, not \"" + raw.date + "\""};
    }
    if (!raw.screen.empty()) {
        s.screen = ValueText::screen(raw.screen);
        if (!s.screen)
            throw BadValue{"--screen needs WxH, whole numbers from 1 to " +
                           std::to_string(ValueText::kMaxScreenSide) + ", not \"" + raw.screen + "\""};
    }
    if (!raw.scale.empty()) {
        s.scale = ValueText::scale(raw.scale);
        if (!s.scale) throw BadValue{"--scale needs a number above 0 and at most 10, not \"" + raw.scale + "\""};
    }
    return s;
}

int usageError(std::ostream& err, const std::string& message) {
    err << "korvel: " << message << '\n' << CommandLine::kUsage << '\n';
    return CommandLine::kUsageStatus;
}

}  // namespace

CommandLine::Result CommandLine::parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args, out, err);
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{"Plays the game's locations, draws one to a PNG, or replays a touch script.", "korvel"};
    app.require_subcommand(1);
    app.fallthrough();  // the common options may follow the command too
    // The options bind to these fields by reference, so raw must outlive app.parse and holds their
    // values only after it.
    Raw raw;
    app.add_option("--store", raw.store, "the store's database file (default: korvel/store.sqlite in the data folder)")
        ->type_name("PATH");
    app.add_option("--res", raw.res, "the folder of the game's pictures and sounds (default: KORVEL_RES_ROOT, else the build's source folder)")
        ->type_name("DIR");
    app.add_flag("--list-missing", raw.listMissing,
                 "at the end of the run, list every picture not found, one path a line, on standard error");
    app.add_option("--seed", raw.seed, "the random seed (default 1)")->type_name("N");
    app.add_option("--date", raw.date, "the date the festivals follow (default: today)")->type_name("YYYY-MM-DD");
    app.add_option("--screen", raw.screen, "the screen size in points (default 1280x720)")->type_name("WxH");
    app.add_option("--scale", raw.scale, "the world scale KORVEL_BG_SCALE2 (default 1)")->type_name("K");

    CLI::App* play = app.add_subcommand("play", "plays in a window; without SCENE, the list of locations");
    play->add_option("SCENE", raw.scene, "the scene to enter")->type_name("");
    CLI::App* shot = app.add_subcommand("shot", "enters SCENE headless and writes the screen to OUT.png");
    shot->add_option("SCENE", raw.scene, "the scene to enter")->required()->type_name("");
    shot->add_option("OUT.png", raw.out, "the PNG file to write")->required()->type_name("");
    shot->add_option("--script", raw.script, "a touch script to run after entering")->type_name("FILE");
    CLI::App* run = app.add_subcommand("run", "runs a touch script headless and prints its trace");
    run->add_option("SCRIPT", raw.script, "the touch script")->required()->type_name("");

    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A help request arrives as a ParseError with code 0, and app.exit prints the help to out.
        // CLI11's various non-zero codes are replaced by the one usage status.
        if (e.get_exit_code() == 0) return {std::nullopt, app.exit(e, out, err)};
        return {std::nullopt, usageError(err, e.what())};
    }

    Options options;
    try {
        options.settings = settingsOf(raw);
    } catch (const BadValue& bad) {
        return {std::nullopt, usageError(err, bad.message)};
    }
    if (play->parsed()) options.command = Options::Command::Play;
    else if (shot->parsed()) options.command = Options::Command::Shot;
    else options.command = Options::Command::Run;
    if (!raw.res.empty()) {
        std::error_code ec;
        // The error_code overload does not throw: a path that is missing or cannot be examined
        // counts as no folder.
        if (!std::filesystem::is_directory(raw.res, ec))
            return {std::nullopt, usageError(err, "--res needs a folder that exists, not \"" + raw.res + "\"")};
        options.res = std::filesystem::absolute(raw.res, ec);
        if (ec) options.res = raw.res;
    }
    options.listMissing = raw.listMissing;
    options.scene = raw.scene;
    options.out = raw.out;
    options.script = raw.script;
    // Stays empty when no default can be found, which GameSession takes as a store kept only for
    // the session.
    options.store = raw.store.empty() ? defaultStorePath() : std::filesystem::path(raw.store);
    return {std::move(options), 0};
}

std::filesystem::path CommandLine::defaultStorePath(const Environment& env) {
    std::filesystem::path data;
    // An empty or relative XDG_DATA_HOME falls through to HOME: with XDG_DATA_HOME=data and
    // HOME=/home/u the result is /home/u/.local/share/korvel/store.sqlite.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        data = *xdg;
    } else if (auto home = env("HOME"); home && !home->empty()) {
        data = std::filesystem::path(*home) / ".local" / "share";
    } else {
        return {};
    }
    return data / "korvel" / "store.sqlite";
}

std::filesystem::path CommandLine::defaultStorePath() {
    return defaultStorePath([](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        // Building a std::string from a null pointer is undefined, so an unset variable must leave
        // here.
        if (!v) return std::nullopt;
        return std::string(v);
    });
}

}  // namespace korvel
