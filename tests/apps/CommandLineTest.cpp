/*
 * Checks how command-line arguments become options or an exit status, and where the store file
 * goes by default. The tests call the parser directly with argument lists that leave out the
 * program's name, so no command is run. A result either holds options or has only a status, and
 * the tests look at both. The default store path is worked out from a lookup function that stands
 * in for the real environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/korvel/CommandLine.h"

namespace korvel {
namespace {

// Collects the error text only when the caller passes err; what the parser writes to out is
// dropped.
CommandLine::Result parse(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::ostringstream out, errors;
    CommandLine::Result r = CommandLine::parse(args, out, errors);
    if (err) *err = errors.str();
    return r;
}

TEST(CommandLine, ReadsEachCommandWithTheCommonOptionsBeforeOrAfterIt) {
    // One option stands before the command and the rest after its script name, so the parser must
    // tell an option's value from a positional argument wherever the pair falls.
    auto run = parse({"--seed", "9", "run", "walk.txt", "--date", "2024-04-01", "--screen", "800x600", "--scale",
                      "1.5", "--store", "/tmp/s.sqlite"});
    ASSERT_TRUE(run.options);
    EXPECT_EQ(run.options->command, Options::Command::Run);
    EXPECT_EQ(run.options->script, "walk.txt");
    EXPECT_EQ(run.options->store, "/tmp/s.sqlite");
    EXPECT_EQ(run.options->settings.seed, 9u);
    EXPECT_EQ(run.options->settings.date, (Settings::Date{2024, 4, 1}));
    EXPECT_EQ(run.options->settings.screen, (Settings::Screen{800, 600}));
    EXPECT_EQ(run.options->settings.scale, 1.5);

    auto shot = parse({"shot", "home", "out.png", "--script", "s.txt"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->command, Options::Command::Shot);
    EXPECT_EQ(shot.options->scene, "home");
    EXPECT_EQ(shot.options->out, "out.png");
    EXPECT_EQ(shot.options->script, "s.txt");
    // A seed that was not given stays unset instead of becoming 0, so it can be told apart from
    // "--seed 0".
    EXPECT_FALSE(shot.options->settings.seed);

    auto play = parse({"play"});
    ASSERT_TRUE(play.options);
    EXPECT_EQ(play.options->command, Options::Command::Play);
    EXPECT_EQ(play.options->scene, "");
    EXPECT_EQ(play.options->res, "");

    // The resource folder is kept as an absolute path.
    const std::filesystem::path here = std::filesystem::current_path();
    auto withRes = parse({"play", "--res", "."});
    ASSERT_TRUE(withRes.options);
    EXPECT_EQ(withRes.options->res, std::filesystem::absolute("."));
    EXPECT_TRUE(withRes.options->res.is_absolute());
    // absolute(".") may keep the trailing dot, so the two paths are compared as folders only after
    // canonical has resolved both.
    EXPECT_EQ(std::filesystem::canonical(withRes.options->res), std::filesystem::canonical(here));
}

TEST(CommandLine, BadArgumentsGiveAUsageLineAndStatusTwo) {
    // The rows cover a missing or unknown command, too few or too many positionals, an unknown
    // option, an option without its value and values out of range. "2023-02-30" has the right form
    // but is no calendar day, so checking the form alone would let it through.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"run"},
        {"run", "a.txt", "b.txt"},
        {"shot", "home"},
        {"play", "home", "extra"},
        {"play", "--frobnicate"},
        {"--seed", "abc", "play"},
        {"--seed", "-3", "play"},
        {"--date", "2023-02-30", "play"},
        {"--date", "tomorrow", "play"},
        {"--screen", "1280", "play"},
        {"--screen", "0x720", "play"},
        {"--screen", "99999x720", "play"},
        {"--scale", "0", "play"},
        {"--scale", "-1", "play"},
        {"--scale", "x", "play"},
        {"play", "--seed"},
        {"--res", "/no/such/folder", "play"},
        {"--res", "/etc/hostname", "play"},  // a file, not a folder
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string err;
        auto r = parse(args, &err);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitStatus, 2);
        EXPECT_NE(err.find(CommandLine::kUsage), std::string::npos) << err;
    }
}

TEST(CommandLine, HelpIsNotAnError) {
    // Help also yields no options, so a caller must take the outcome from exitStatus: 0 here, 2
    // for bad arguments.
    auto r = parse({"--help"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitStatus, 0);
}

TEST(CommandLine, TheStoreLivesInTheUsersDataFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME wins, then HOME with ".local/share" added; with neither there is
    // no path at all, and the result is empty.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/kid"}}, "/data/korvel/store.sqlite"},
        // A relative XDG_DATA_HOME is not to be used.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/korvel/store.sqlite"},
        {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/korvel/store.sqlite"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Answers from the case's own map, so the result does not depend on the machine's
        // variables; a name not in the map gives nullopt, not an empty string.
        auto env = [&](const std::string& name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(CommandLine::defaultStorePath(env), c.expected);
    }
}

}  // namespace
}  // namespace korvel
