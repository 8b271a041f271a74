/*
 * Checks how script text becomes settings and a list of commands, and how a bad script is refused.
 * One long script covers the accepted forms, and a table of short ones covers the refusals.
 * Settings go into their own structure and leave no command behind, while each command keeps its
 * line number and text. Parsing stops at the first bad line by throwing ScriptLineError. Nothing
 * is run here, so targets such as "@S_bed" need no scene that holds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"

namespace korvel {
namespace {

using Command = ScriptCommand;

TEST(ScriptParser, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    // The text mixes in a line of blanks only, a "\r\n" ending and a last line without a newline.
    // A "#" that begins a word starts a comment, while the one inside "@S_bed#2" belongs to the
    // target.
    const Script s = ScriptParser::parse(
        "# a walk in the home\n"
        "\n"
        "seed 42   # fixed\n"
        "   \t\n"
        "date 2024-12-25\r\n"
        "screen 800 600\n"
        "scale 2\n"
        "enter home nowBgPoint=120,-4.5 isReset=true level=3 speed=0.25\n"
        "#wait 9\n"
        "wait 0.5\n"
        "frames 7\n"
        "tap @S_bed#2+10,-5 # the second bed\n"
        "drag 10,20 @D_ball\n"
        "drag @D_ball 30,40 1.5\n"
        "down 1,2 2\n"
        "move @S_bed 2\n"
        "up 2\n"
        "back\n"
        "dump layout");

    EXPECT_EQ(s.settings.seed, 42u);
    EXPECT_EQ(s.settings.date, (Settings::Date{2024, 12, 25}));
    EXPECT_EQ(s.settings.screen, (Settings::Screen{800, 600}));
    EXPECT_EQ(s.settings.scale, 2.0);

    ASSERT_EQ(s.commands.size(), 11u);
    const int lines[] = {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (std::size_t i = 0; i < s.commands.size(); ++i) EXPECT_EQ(s.commands[i].line, lines[i]) << i;

    const auto& enter = std::get<Command::Enter>(s.commands[0].action);
    EXPECT_EQ(enter.scene, "home");
    EXPECT_EQ(enter.params, nlohmann::json::parse(R"({"nowBgPoint":[120,-4.5],"isReset":true,"level":3,"speed":0.25})"));
    // JSON equality treats 3 and 3.0 as the same, so the comparison above cannot show that the
    // level stayed an integer.
    EXPECT_TRUE(enter.params["level"].is_number_integer());

    // wait and frames both end up as a frame count, at 60 frames a second: 0.5 * 60 = 30.
    EXPECT_EQ(std::get<Command::Frames>(s.commands[1].action).count, 30);  // 0.5 s
    EXPECT_EQ(std::get<Command::Frames>(s.commands[2].action).count, 7);

    const auto& tap = std::get<Command::Tap>(s.commands[3].action).target;
    EXPECT_TRUE(tap.isObject());
    EXPECT_EQ(tap.type, "S_bed");
    EXPECT_EQ(tap.index, 2);
    EXPECT_EQ(tap.offset, engine::Vec2(10, -5));
    // The kept text ends before the trailing comment and the space in front of it.
    EXPECT_EQ(s.commands[3].text, "tap @S_bed#2+10,-5");

    const auto& drag = std::get<Command::Drag>(s.commands[4].action);
    EXPECT_EQ(drag.from.point, engine::Vec2(10, 20));
    EXPECT_EQ(drag.to.type, "D_ball");
    // Indexes count from 1, and a target without "#" means the first object of its type.
    EXPECT_EQ(drag.to.index, 1);
    // A drag without a time takes half a second; the next one gives its own.
    EXPECT_EQ(drag.seconds, 0.5);
    EXPECT_EQ(std::get<Command::Drag>(s.commands[5].action).seconds, 1.5);

    EXPECT_EQ(std::get<Command::Down>(s.commands[6].action).finger, 2);
    EXPECT_EQ(std::get<Command::Move>(s.commands[7].action).finger, 2);
    EXPECT_EQ(std::get<Command::Up>(s.commands[8].action).finger, 2);
    EXPECT_TRUE(std::holds_alternative<Command::Back>(s.commands[9].action));
    EXPECT_EQ(std::get<Command::Dump>(s.commands[10].action).what, "layout");
}

TEST(ScriptParser, AnEmptyScriptHasNothingToRun) {
    const Script s = ScriptParser::parse("\n# only a comment\n\n");
    EXPECT_TRUE(s.commands.empty());
    EXPECT_FALSE(s.settings.seed.has_value());
}

TEST(ScriptParser, ShotScriptsStartInTheirSceneAndMayStillSetUp) {
    // The second argument says a scene is already entered, so the tap is accepted without an enter
    // line; without that argument a leading tap is refused, as the table of bad scripts below
    // shows.
    const Script s = ScriptParser::parse("seed 3\ntap 1,1\n", true);
    EXPECT_EQ(s.settings.seed, 3u);
    EXPECT_EQ(s.commands.size(), 1u);
}

struct BadScript {
    const char* text;
    int line;
    const char* message;  // a part of the message
};

TEST(ScriptParser, TheFirstBadLineStopsWithItsNumberAndWhy) {
    // Several rows sit right at a limit: 18446744073709551616 is 2^64, one more than 64 bits can
    // hold, and 3601 s is one second over the longest wait. wait and dump need no scene, so "dump
    // everything" fails for its argument, yet a wait already closes the settings, which is why
    // "scale 2" after it is refused.
    const BadScript cases[] = {
        {"jump 1,2", 1, "unknown command \"jump\""},
        {"enter home\n\nTap 1,2", 3, "unknown command \"Tap\""},
        {"tap 1,2", 1, "needs a scene: enter one first"},
        {"# x\nup", 2, "needs a scene"},
        {"enter home\nseed 4", 2, "settings come before the other commands"},
        {"wait 1\nscale 2", 2, "settings come before"},
        {"seed -1", 1, "seed needs a whole number"},
        {"seed 18446744073709551616", 1, "seed needs a whole number"},
        {"seed", 1, "usage: seed N"},
        {"date 2023-02-29", 1, "calendar date"},
        {"date 2024-1-05", 1, "calendar date"},
        {"screen 1280", 1, "usage: screen W H"},
        {"screen 0 720", 1, "from 1 to 8192"},
        {"screen 1280.5 720", 1, "from 1 to 8192"},
        {"scale 0", 1, "above 0"},
        {"scale nan", 1, "above 0"},
        {"enter", 1, "usage: enter SCENE"},
        {"enter a=1", 1, "scene name before its parameters"},
        {"enter home isReset", 1, "written key=value"},
        {"enter home =3", 1, "written key=value"},
        {"enter home mode=fast", 1, "needs a number, true/false or x,y"},
        {"enter home p=1,2,3", 1, "needs a number"},
        {"enter home a=1 a=2", 1, "given twice"},
        {"wait", 1, "usage: wait SECONDS"},
        {"wait -1", 1, "0 or more"},
        {"wait inf", 1, "0 or more"},
        {"wait 3601", 1, "at most 3600 s"},
        {"frames 2.5", 1, "whole number"},
        {"frames 999999999", 1, "at most 3600 s"},
        {"enter home\ntap", 2, "usage: tap TARGET"},
        {"enter home\ntap 1,2 3,4", 2, "usage: tap TARGET"},
        {"enter home\ntap 12", 2, "a target is X,Y or @TYPE"},
        {"enter home\ntap 1,y", 2, "a target is X,Y"},
        {"enter home\ntap @", 2, "names a type after '@'"},
        {"enter home\ntap @#2", 2, "names a type after '@'"},
        {"enter home\ntap @S_bed#0", 2, "index after '#'"},
        {"enter home\ntap @S_bed#x", 2, "index after '#'"},
        {"enter home\ntap @S_bed+3", 2, "offset after '+'"},
        {"enter home\ntap @S_bed-3,4", 2, "a target is X,Y or @TYPE"},
        {"enter home\ndrag 1,1", 2, "usage: drag"},
        {"enter home\ndrag 1,1 2,2 0", 2, "seconds above 0"},
        {"enter home\ndown 1,1 3", 2, "a finger is 1 or 2"},
        {"enter home\nmove 1,1 0", 2, "a finger is 1 or 2"},
        {"enter home\nup 1 2", 2, "usage: up [FINGER]"},
        {"enter home\nback now", 2, "usage: back"},
        {"dump", 1, "usage: dump"},
        {"dump everything", 1, "tree, layout, store or sounds"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ScriptParser::parse(c.text);
            // Records the failure without leaving the loop, so one run reports every script that
            // was wrongly accepted.
            ADD_FAILURE() << "parsed";
        } catch (const ScriptLineError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
            // rfind with position 0 can match only at the start, so what() must begin with the
            // "line N: " prefix.
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace korvel
