#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/records/SavedLayouts.h"
#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "zk/store/Store.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

using nlohmann::json;

constexpr int kKills = 50;

// Items of the home's kitchen that a child carries about, each dropped somewhere on the
// screen in turn; every drop changes the saved layout, and now and then the child leaves
// and comes back.
std::string longScript() {
    // Types the home has four or more of, so one that a dustbin eats leaves others, all
    // on screen in the kitchen's view (a finger cannot reach what lies off screen).
    const char* items[] = {"D_seasioning", "D_foodFruit", "D_food", "D_diamond", "D_plate", "D_cup"};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(120, 1160), y(80, 600);
    const std::string enter = "enter home nowBgPoint=-1000,0\n";
    std::string s = enter + "wait 0.5\n";
    for (int i = 0; i < 60; ++i) {
        const std::string item = items[i % std::size(items)];
        s += "drag @" + item + " " + std::to_string(static_cast<int>(x(random))) + "," +
             std::to_string(static_cast<int>(y(random))) + " 0.2\n";
        s += "wait 0.1\n";
        if (i % 30 == 29) s += "back\nwait 1\n" + enter + "wait 0.2\n";
    }
    return s;
}

const std::string kLayoutKey = common::SavedLayouts::storeKey("9");

// What the store holds under a shared key after a kill; fails the test when the file
// does not open cleanly.
std::optional<json> storedAfterKill(const std::filesystem::path& file, const std::string& key, bool text) {
    zk::Store store;
    EXPECT_TRUE(store.open(file)) << "the store did not open after a kill";
    store.setCommon(true);
    return text ? store.getTableText(key) : store.getTable(key);
}

// The index of value among the versions written in the whole run, at or after from;
// -1 when it is none of them.
long findVersion(const std::vector<json>& versions, const json& value, long from) {
    for (long i = std::max(from, 0L); i < static_cast<long>(versions.size()); ++i)
        if (versions[static_cast<std::size_t>(i)] == value) return i;
    return -1;
}

TEST(CrashSafety, AKillAtAnyMomentLeavesALayoutThatWasCompletelyWritten) {
    zk::test::TempDir dir;
    const std::filesystem::path script = dir / "long.script";
    std::ofstream(script) << longScript();

    // The whole run, once: every version of the layout it writes, in order.
    std::string reference;
    std::size_t referenceLines = 0;
    {
        ChildProcess run(KorvelRun::arguments(dir / "reference.sqlite", script), (dir / "reference.err").string());
        ASSERT_TRUE(run.started()) << KorvelRun::program();
        ChildProcess::Exit e = run.wait();
        ASSERT_FALSE(e.signalled);
        std::ifstream err(dir / "reference.err");
        const std::string errText((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        ASSERT_EQ(e.code, 0) << "korvel run failed:\n" << errText.substr(errText.size() > 2000 ? errText.size() - 2000 : 0);
        reference = run.output();
        referenceLines = run.lineCount();
    }
    EXPECT_TRUE(KorvelRun::errors(reference).empty()) << KorvelRun::errors(reference).front();
    const std::vector<json> layouts = KorvelRun::sharedWrites(reference, kLayoutKey);
    const std::vector<json> roles = KorvelRun::sharedWrites(reference, common::SavedLayouts::kRoleTableKey);
    ASSERT_GT(layouts.size(), 40u) << "the script should change the layout again and again";

    std::mt19937 random(2026);
    std::set<long> versionsSeen;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::filesystem::path folder = dir / ("kill" + std::to_string(kill));
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = folder / "store.sqlite";
        const std::size_t atLine = std::uniform_int_distribution<std::size_t>(0, referenceLines)(random);
        const int thenMs = std::uniform_int_distribution<int>(0, 4)(random);

        ChildProcess run(KorvelRun::arguments(file, script));
        ASSERT_TRUE(run.started());
        while (run.lineCount() < atLine && run.read(1000)) {
        }
        run.read(thenMs);
        run.kill();
        run.wait();

        // Every write the run reported is there, or a later one; never a mix.
        struct Series {
            const std::string& key;
            bool text;
            const std::vector<json>& versions;
        };
        for (const Series& s : {Series{kLayoutKey, false, layouts}, Series{common::SavedLayouts::kRoleTableKey, true, roles}}) {
            const std::vector<json> reported = KorvelRun::sharedWrites(run.output(), s.key);
            long last = -1;
            for (const json& v : reported) last = findVersion(s.versions, v, last);
            ASSERT_TRUE(reported.empty() || last >= 0) << "kill " << kill << ": the run wrote another " << s.key
                                                       << " than the whole run did";
            std::optional<json> stored = storedAfterKill(file, s.key, s.text);
            if (!stored) {
                EXPECT_TRUE(reported.empty()) << "kill " << kill << ": a reported write of " << s.key << " was lost";
                continue;
            }
            const long found = findVersion(s.versions, *stored, last);
            EXPECT_GE(found, 0) << "kill " << kill << " at line " << atLine << ": " << s.key
                                << " holds a value that was never completely written (or is older than the last "
                                   "reported write)";
            if (&s.versions == &layouts) versionsSeen.insert(found);
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "kill " << kill << ": the store file was found damaged";
    }
    // The kills fell at many different moments of the run.
    EXPECT_GT(versionsSeen.size(), 10u);
}

}  // namespace
}  // namespace reliability
