#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppScenes.h"
#include "AppTempDir.h"
#include "apps/korvel/Program.h"
#include "apps/korvel/RunCommand.h"
#include "common/roles/RoleRoster.h"

namespace korvel {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::registerScenes(); }

    // Runs a script as `korvel run` does, with a session-only store.
    Outcome run(const std::string& text, Settings settings = {}) {
        Options options;
        options.command = Options::Command::Run;
        options.script = dir.write("walk.txt", text);
        options.settings = settings;
        std::ostringstream out, err;
        Outcome o;
        o.status = RunCommand::run(options, out, err);
        o.out = out.str();
        o.err = err.str();
        return o;
    }
    static std::vector<nlohmann::json> lines(const std::string& trace) {
        std::vector<nlohmann::json> v;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);) v.push_back(nlohmann::json::parse(line));
        return v;
    }
    apptest::TempDir dir;
};

const char* const kWalk =
    "seed 5\n"
    "date 2024-06-01\n"
    "enter testroom\n"
    "wait 0.5\n"
    "drag @D_ball @S_shelf#2 0.3\n"
    "dump tree\n"
    "dump layout\n"
    "enter home\n"
    "wait 2\n"
    "tap 640,360\n"
    "drag 200,300 900,300\n"
    "back\n"
    "wait 1\n"
    "dump sounds\n"
    "dump store\n";

TEST_F(RunCommandTest, TheSameScriptAndSeedGiveTheSameTrace) {
    const Outcome first = run(kWalk);
    const Outcome second = run(kWalk);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, second.out);

    // The trace is made of the promised lines.
    int scenes = 0, dumps = 0;
    for (const nlohmann::json& line : lines(first.out)) {
        ASSERT_TRUE(line.contains("t") && line["t"].is_number()) << line;
        const double t = line["t"];
        EXPECT_DOUBLE_EQ(t, std::round(t * 1e6) / 1e6);
        const std::string ev = line["ev"];
        if (ev == "scene") {
            ++scenes;
            EXPECT_TRUE(line["name"].is_string() && line["params"].is_object()) << line;
        } else if (ev == "dump") {
            ++dumps;
        } else if (ev == "store") {
            EXPECT_TRUE(line["ns"].is_string() && line["key"].is_string() && line.contains("value")) << line;
        } else if (ev == "sound") {
            EXPECT_TRUE(line["do"].is_string() && line["kind"].is_string() && line["handle"].is_number()) << line;
        } else {
            EXPECT_EQ(ev, "error") << line;
        }
    }
    EXPECT_GE(scenes, 2);
    EXPECT_EQ(dumps, 4);
}

TEST_F(RunCommandTest, DumpsShowTheRoomAsTheScriptLeftIt) {
    const Outcome o = run("enter testroom\nwait 0.5\ndrag @D_ball @S_shelf#2 0.3\ndump tree\ndump layout\ndump store\n");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto trace = lines(o.out);
    nlohmann::json scenes = nlohmann::json::array(), tree, layout, store;
    for (const auto& line : trace) {
        if (line["ev"] == "scene") scenes.push_back(line["name"]);
        if (line["ev"] == "dump") (line["what"] == "tree" ? tree : line["what"] == "layout" ? layout : store) = line["data"];
    }
    EXPECT_EQ(scenes, nlohmann::json::array({"testroom"}));
    // The room's three objects, then the starting characters waiting in the role bar,
    // each found in the character table.
    const std::size_t roster = common::RoleRoster::entries().size();
    ASSERT_EQ(tree.size(), 3u + roster);
    for (std::size_t i = 0; i < roster; ++i) {
        EXPECT_EQ(tree[3 + i]["type"], "R_role") << i;
        EXPECT_EQ(tree[3 + i]["path"], "roles/" + std::to_string(i)) << i;
    }
    EXPECT_EQ(tree[0]["type"], "S_shelf");
    EXPECT_EQ(tree[0]["path"], "0");
    // The ball was filed under the second shelf it was dropped on, which is now the
    // second top-level record.
    EXPECT_EQ(tree[2]["type"], "S_shelf");
    EXPECT_EQ(tree[2]["path"], "1");
    EXPECT_EQ(tree[1]["type"], "D_ball");
    EXPECT_EQ(tree[1]["path"], "1/0");
    for (const auto& o2 : tree) {
        EXPECT_EQ(o2["box"].size(), 4u);
        EXPECT_TRUE(o2["visible"].is_boolean() && o2["opacity"].is_number() && o2["z"].is_number());
    }
    EXPECT_EQ(layout["key"], "77");
    ASSERT_EQ(layout["records"].size(), 2u);
    EXPECT_EQ(layout["records"][1]["child"][0]["node"], "D_ball");
    // The saved layout reached the store's shared namespace.
    EXPECT_TRUE(store["shared"].contains("KORVEL_SAVED_LAYOUT_77")) << store;
}

TEST_F(RunCommandTest, ABadLineStopsTheRunWithItsNumberAndStatusTwo) {
    // Found by the parser: nothing runs.
    Outcome o = run("enter testroom\n\nhop 1,2\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("walk.txt:3: unknown command \"hop\""), std::string::npos) << o.err;

    // Found when the line is reached: the trace up to it stays.
    o = run("enter testroom\nwait 0.1\ndump tree\ntap @S_shelf#4\ndump tree\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("walk.txt:4: target \"@S_shelf#4\" names no object"), std::string::npos) << o.err;
    const auto trace = lines(o.out);
    int dumps = 0;
    for (const auto& line : trace) dumps += line["ev"] == "dump";
    EXPECT_EQ(dumps, 1);

    o = run("enter testroom\nenter attic\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("walk.txt:2: no location package offers the scene \"attic\""), std::string::npos) << o.err;
}

TEST_F(RunCommandTest, TheCommandLineGivesStatusTwoForBadArgumentsAndUnreadableScripts) {
    const std::string missing = (dir.path() / "missing.txt").string();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"korvel"}, "usage: korvel"},
        {{"korvel", "run"}, "usage: korvel"},
        {{"korvel", "--scale", "0", "run", "x.txt"}, "--scale"},
        {{"korvel", "run", missing}, "cannot read the script"},
        {{"korvel", "run", dir.path().string()}, "cannot read the script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<const char*> argv;
        for (const auto& a : c.args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        EXPECT_EQ(Program::main(static_cast<int>(argv.size()), argv.data(), out, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(RunCommandTest, TheCommandLineWinsOverTheScriptsSettings) {
    // The scale of the command line replaces the script's: the shelf is four times
    // narrower at 0.5 than at 2.
    Settings small;
    small.scale = 0.5;
    const Outcome scripted = run("scale 2\nenter testroom\ndump tree\n");
    const Outcome overridden = run("scale 2\nenter testroom\ndump tree\n", small);
    const auto a = lines(scripted.out), b = lines(overridden.out);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const double wideA = a.back()["data"][0]["box"][2], wideB = b.back()["data"][0]["box"][2];
    EXPECT_NEAR(wideA, 4 * wideB, 1e-6);
}

// At the park's stage: a tap on the floor in front of the first backup rabbit hops that
// rabbit alone, and a tap on the floor spotlight behind it, where no bone of the rabbit is
// drawn, switches the spotlight off.
TEST_F(RunCommandTest, AtTheStageATapHopsARabbitAndOneBesideItReachesTheSpotlightBehind) {
    const Outcome o = run(
        "date 2026-10-14\n"
        "enter Park nowBgPoint=-4550,0\n"
        "wait 1\n"
        "tap @S_rabbit_normal+0,-55\n"
        "wait 0.05\n"
        "dump tree\n"
        "wait 0.5\n"
        "tap @S_spotlight#7+-28,16\n"
        "dump tree\n");
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::vector<double>> rabbitY;  // per dump
    std::vector<int> floorLamp;                // per dump: the seventh spotlight's status
    for (const nlohmann::json& line : lines(o.out)) {
        if (line["ev"] != "dump") continue;
        rabbitY.emplace_back();
        int spotlights = 0;
        for (const nlohmann::json& obj : line["data"]) {
            if (obj["type"] == "DanceRabbit") rabbitY.back().push_back(obj["box"][1].get<double>());
            if (obj["type"] == "S_spotlight" && ++spotlights == 7) floorLamp.push_back(obj["status"].get<int>());
        }
    }
    ASSERT_EQ(rabbitY.size(), 2u);
    ASSERT_EQ(rabbitY[0].size(), 2u);
    EXPECT_GT(rabbitY[0][0], rabbitY[1][0] + 10);  // the first rabbit in the air, then back
    EXPECT_DOUBLE_EQ(rabbitY[0][1], rabbitY[1][1]);
    EXPECT_EQ(floorLamp, (std::vector<int>{1, 2}));
}

// The list of places shows three to a row: a tap anywhere on a place's picture enters
// that place, and one in the gap between two pictures enters none.
TEST_F(RunCommandTest, OnTheListOfPlacesATapOnAPicturesEdgeEntersItsPlaceAndOneBetweenTwoEntersNone) {
    struct Case {
        const char* tap;
        const char* enters;  // "" for none
    };
    for (const Case& c : {Case{"430,480", "home"}, Case{"210,400", "home"}, Case{"640,320", "Nursery"},
                          Case{"480,480", ""}, Case{"640,360", ""}}) {
        const Outcome o = run(std::string("date 2026-06-10\nenter locationList\nwait 1\ntap ") + c.tap + "\nwait 1.5\n");
        ASSERT_EQ(o.status, 0) << o.err;
        std::string last;
        for (const nlohmann::json& line : lines(o.out))
            if (line["ev"] == "scene") last = line["name"].get<std::string>();
        EXPECT_EQ(last, *c.enters ? c.enters : "locationList") << c.tap;
    }
}

// The dumps of a run, by what they show, the last of each kind.
std::map<std::string, nlohmann::json> dumps(const std::vector<nlohmann::json>& trace) {
    std::map<std::string, nlohmann::json> out;
    for (const auto& line : trace)
        if (line["ev"] == "dump") out[line["what"]] = line["data"];
    return out;
}

// The record at a dump path ("33/5") of a layout dump's records.
const nlohmann::json* recordAt(const nlohmann::json& records, const std::string& path) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const nlohmann::json* list = &records;
    const nlohmann::json* record = nullptr;
    std::istringstream in(path);
    for (std::string step; std::getline(in, step, '/');) {
        const std::size_t i = std::stoul(step);
        if (!list->is_array() || i >= list->size()) return nullptr;
        record = &(*list)[i];
        list = record->contains("child") ? &(*record)["child"] : &kNone;
    }
    return record;
}

// A character of the role bar cannot be seen or touched while the bar is hidden (its
// button at the right end of the bottom strip), and the dump says so.
TEST_F(RunCommandTest, TheCharactersOfAHiddenRoleBarAreDumpedAsNotVisible) {
    const Outcome o = run("enter testroom\nwait 0.5\ndump tree\ntap 1175,60\nwait 0.2\ndump tree\ntap 1175,60\n"
                          "wait 0.2\ndump layout\ndump tree\n");
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> trees;
    for (const auto& line : lines(o.out))
        if (line["ev"] == "dump" && line["what"] == "tree") trees.push_back(line["data"]);
    ASSERT_EQ(trees.size(), 3u);
    const bool expected[] = {true, false, true};  // shown, hidden, shown again
    for (std::size_t k = 0; k < 3; ++k) {
        int roles = 0;
        for (const auto& object : trees[k]) {
            if (object["type"] != "R_role") {
                EXPECT_TRUE(object["visible"].get<bool>()) << k << ": " << object;
                continue;
            }
            ++roles;
            EXPECT_EQ(object["visible"].get<bool>(), expected[k]) << k << ": " << object;
        }
        EXPECT_EQ(roles, static_cast<int>(common::RoleRoster::entries().size())) << k;
    }
}

// Pieces whose state is their own (the hub's tube man, the nursery's music box) dump the
// status they save in their records, not a second one beside it.
TEST_F(RunCommandTest, APieceDumpsTheStatusItSaves) {
    const struct {
        const char* script;
        const char* type;
        int status;
    } cases[] = {
        // The tube man, scrolled into view, tapped twice above the role bar: from
        // dance 1 to dance 3.
        {"enter select nowIndex=4\nwait 1\ndrag 100,450 1200,450 0.5\nwait 1\ntap @S_balloon_man+0,60\nwait 2\n"
         "tap @S_balloon_man+0,60\nwait 2\n",
         "S_balloon_man", 3},
        // The music box plays when the nursery is entered.
        {"enter Nursery\nwait 1\n", "S_sound", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Outcome o = run(std::string("seed 3\ndate 2026-06-01\n") + c.script + "dump tree\ndump layout\n");
        ASSERT_EQ(o.status, 0) << o.err;
        auto d = dumps(lines(o.out));
        const nlohmann::json* object = nullptr;
        for (const auto& candidate : d["tree"])
            if (candidate["type"] == c.type) object = &candidate;
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->contains("status")) << *object;
        EXPECT_EQ((*object)["status"], c.status) << *object;
        const nlohmann::json* record = recordAt(d["layout"]["records"], (*object)["path"].get<std::string>());
        ASSERT_NE(record, nullptr) << *object;
        EXPECT_EQ((*record)["params"]["status"], c.status) << *record;
    }
}

// A finger cannot touch outside the screen: a touch there is a bad line with its number,
// and one aimed at an object whose whole box lies off screen says so.
TEST_F(RunCommandTest, ATouchOutsideTheScreenIsABadLine) {
    apptest::registerScenes(nlohmann::json::parse(R"([
        {"node": "S_shelf", "params": {"position": [300, 150], "tag": 1}},
        {"node": "S_shelf", "params": {"position": [2600, 150], "tag": 2}}
    ])"));
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap 1281,100", "target \"1281,100\" is the point 1281,100, outside the 1280 x 720 screen"},
        {"tap -1,100", "target \"-1,100\" is the point -1,100, outside the 1280 x 720 screen"},
        {"down 640,721", "target \"640,721\" is the point 640,721, outside"},
        {"drag 640,360 640,-20", "target \"640,-20\" is the point 640,-20, outside"},
        {"tap @S_shelf#2", "target \"@S_shelf#2\" lies off screen: its box ["},
        {"tap @S_shelf+2000,0", "target \"@S_shelf+2000,0\" is the point 2300,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome o = run(std::string("enter testroom\nwait 0.1\ndown 640,360\nup\n") + c.line + "\ndump tree\n");
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(std::string("walk.txt:5: ") + c.message), std::string::npos) << o.err;
        for (const auto& line : lines(o.out)) EXPECT_NE(line["ev"], "dump") << "the run went on past the bad line";
    }
    // A move off screen with a finger down, and the screen's edges, which a finger can touch.
    Outcome o = run("enter testroom\nwait 0.1\ndown 640,360\nmove 640,800\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("walk.txt:4: target \"640,800\" is the point 640,800, outside"), std::string::npos) << o.err;
    o = run("enter testroom\nwait 0.1\ntap 0,0\ntap 1280,720\ndrag 0,720 1280,0 0.1\n");
    EXPECT_EQ(o.status, 0) << o.err;
    apptest::registerScenes();
}

}  // namespace
}  // namespace korvel
