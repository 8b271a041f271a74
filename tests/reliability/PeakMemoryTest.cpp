#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "locations/Packages.h"
#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "support/StandInArt.h"
#include "support/WavFile.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

constexpr long kPeakLimitKb = 64 * 1024;
constexpr long kPeakWithArtLimitKb = 96 * 1024;
// What ten rounds may use beyond one: the store and the logs grow a little; pictures
// that were not let go would add megabytes a round.
constexpr long kGrowthLimitKb = 4 * 1024;

// Runs argv through the peak-memory probe, so that the peak is the program's own and not
// this test program's (which a child started from it would count as its own), and waits
// for it.
ChildProcess::Exit runMeasured(std::vector<std::string> argv, const std::filesystem::path& err,
                               const std::filesystem::path& peakFile) {
    argv.insert(argv.begin(), {KORVEL_PEAK_MEMORY_PROBE, peakFile.string()});
    ChildProcess run(argv, err.string());
    if (!run.started()) {
        ADD_FAILURE() << "korvel did not start";
        return {};
    }
    ChildProcess::Exit e = run.wait();
    e.peakRssKb = 0;
    std::ifstream(peakFile) >> e.peakRssKb;
    EXPECT_GT(e.peakRssKb, 0) << "the probe wrote no peak";
    return e;
}

// The whole program entering the home and playing in it for a few seconds.
TEST(PeakMemory, AProcessThatEntersTheHomeStaysUnder64Megabytes) {
    zk::test::TempDir dir;
    const std::filesystem::path script = dir / "enter.script";
    std::ofstream(script) << "enter home nowBgPoint=-1000,0\nwait 1\ndrag @D_cup 640,300 0.3\nwait 2\nback\nwait 1\nenter home\nwait 1\n";
    const ChildProcess::Exit e =
        runMeasured(KorvelRun::arguments(dir / "store.sqlite", script), dir / "run.err", dir / "run.peak");
    ASSERT_FALSE(e.signalled);
    ASSERT_EQ(e.code, 0);
    std::printf("[memory] korvel run entering the home: peak resident %ld kB\n", e.peakRssKb);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes the peak meaningless here";
#else
    EXPECT_LE(e.peakRssKb, kPeakLimitKb);
#endif
}

// Rounds of home, park, home, mall, home, each visited for a second.
class RoundsOfLocations : public ::testing::Test {
protected:
    struct Result {
        long peakKb = 0;
        std::string log;
    };

    // `korvel run` over that many rounds on a fresh store, with the resource root given
    // (the build's own when empty).
    Result run(int rounds, const std::optional<std::filesystem::path>& resources = std::nullopt) {
        const std::filesystem::path script = dir / ("rounds" + std::to_string(rounds) + ".script");
        std::ofstream out(script);
        for (int i = 0; i < rounds; ++i)
            for (const char* scene : {"home", "Park", "home", "select", "home"}) out << "enter " << scene << "\nwait 1\n";
        out.close();
        const std::filesystem::path store = dir / ("store" + std::to_string(++runs) + ".sqlite");
        const std::filesystem::path err = dir / ("run" + std::to_string(runs) + ".err");
        const char* before = std::getenv("KORVEL_RES_ROOT");
        const std::string saved = before ? before : "";
        if (resources) ::setenv("KORVEL_RES_ROOT", resources->c_str(), 1);
        // The pictures not found are listed, one a line, for the stand-ins.
        std::vector<std::string> argv = KorvelRun::arguments(store, script);
        argv.insert(argv.begin() + 1, "--list-missing");
        const ChildProcess::Exit e = runMeasured(argv, err, dir / ("run" + std::to_string(runs) + ".peak"));
        if (resources) {
            if (before) ::setenv("KORVEL_RES_ROOT", saved.c_str(), 1);
            else ::unsetenv("KORVEL_RES_ROOT");
        }
        Result r;
        EXPECT_FALSE(e.signalled);
        EXPECT_EQ(e.code, 0);
        r.peakKb = e.peakRssKb;
        std::ostringstream text;
        text << std::ifstream(err).rdbuf();
        r.log = text.str();
        return r;
    }

    // A resource folder holding the build's own files and a stand-in at its working size
    // (its picture-size table row, else its folder's size) for every picture the rounds
    // ask for.
    // Sets largestLocationKb to the decoded size of the pictures of the location that
    // has most (its own folder and the shared "common" one).
    std::filesystem::path standInArt() {
        // The packages' rows of the picture-size table, as the program registers them,
        // give the stand-ins their sizes.
        locations::Packages::registerAll();
        const std::filesystem::path art = dir / "art";
        std::filesystem::create_directories(art);
        const char* root = std::getenv("KORVEL_RES_ROOT");
        if (root) std::filesystem::copy(std::filesystem::path(root) / "res", art / "res", std::filesystem::copy_options::recursive);
        const std::vector<std::string> pictures = support::StandInArt::missingPictures(run(1).log);
        const int written = support::StandInArt::write(art, pictures);
        EXPECT_GT(written, 100);
        std::map<std::string, long> bytes;
        long shared = 0;
        for (const std::string& p : pictures) {
            const support::StandInArt::Size size = support::StandInArt::sizeFor(p);
            const long b = 4L * size.width * size.height;
            const std::string folder = p.substr(0, p.find('/'));
            if (folder == "common") shared += b;
            else bytes[folder] += b;
        }
        for (const auto& [folder, b] : bytes) largestLocationKb = std::max(largestLocationKb, (b + shared) / 1024);
        std::printf("[memory] %d stand-in pictures; the largest location decodes %ld kB of them\n", written,
                    largestLocationKb);
        return art;
    }

    long largestLocationKb = 0;

    zk::test::TempDir dir;
    int runs = 0;
};

TEST_F(RoundsOfLocations, WithoutArtTheyStayUnder64Megabytes) {
    const Result ten = run(10);
    std::printf("[memory] korvel run, ten rounds without art: peak resident %ld kB\n", ten.peakKb);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes the peak meaningless here";
#else
    EXPECT_LE(ten.peakKb, kPeakLimitKb);
#endif
}

// With art, pictures are decoded only when drawn or touched: `korvel run` draws nothing,
// so it holds the pictures the script's touches read and the rest of the program. The
// drawing benchmark measures what drawing adds (at most the picture cache's budget beyond
// what is on screen). Pictures are let go when their location is left, so the peak does
// not grow with more rounds, and never exceeds what the largest location would decode.
TEST_F(RoundsOfLocations, WithStandInArtTheyHoldOneLocationsPicturesAndDoNotGrow) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes the peak meaningless here";
#endif
    const std::filesystem::path art = standInArt();
    const Result bare = run(1);
    const Result one = run(1, art);
    const Result ten = run(10, art);
    EXPECT_EQ(ten.log.find("not found"), std::string::npos) << "a picture had no stand-in";
    std::printf("[memory] korvel run with stand-in art: peak resident %ld kB after one round, %ld kB after ten "
                "(target %ld kB)\n",
                one.peakKb, ten.peakKb, kPeakWithArtLimitKb);
    EXPECT_LE(ten.peakKb, kPeakWithArtLimitKb);
    EXPECT_LE(ten.peakKb, bare.peakKb + largestLocationKb + kGrowthLimitKb);
    EXPECT_LE(ten.peakKb - one.peakKb, kGrowthLimitKb);
}

// With a sound file for every sound of the game (each music track a minute and a half,
// each effect and voice a second), the rounds stay within the same figure: music is
// streamed from its file, and the decoded effects are kept within their budget and let go
// when their location is left. (Decoded whole at the mixer's rate, the music alone would
// take about 16 MB a track.)
TEST_F(RoundsOfLocations, WithSoundFilesForEverySoundTheyStayUnder64Megabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes the peak meaningless here";
#endif
    const char* root = std::getenv("KORVEL_RES_ROOT");
    ASSERT_NE(root, nullptr);
    std::ifstream manifestFile(std::filesystem::path(root) / "res/sound/manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(manifestFile, nullptr, false);
    ASSERT_TRUE(manifest.is_object());
    const std::filesystem::path sounds = dir / "sounds";
    int files = 0;
    for (const auto& [id, info] : manifest["music"].items()) {
        ::test::writeWav(sounds / "music" / (id + ".wav"), 90, 8000, ::test::square(4000));
        ++files;
    }
    for (const char* kind : {"effects", "voices"})
        for (const auto& [id, info] : manifest[kind].items()) {
            ::test::writeWav(sounds / "sound" / (id + ".wav"), 1, 8000, ::test::square(4000));
            ++files;
        }
    EXPECT_GT(files, 300);
    const Result withSounds = run(2, sounds);
    std::printf("[memory] korvel run, two rounds with %d sound files: peak resident %ld kB\n", files, withSounds.peakKb);
    EXPECT_EQ(withSounds.log.find("cannot be decoded"), std::string::npos) << withSounds.log.substr(0, 2000);
    EXPECT_LE(withSounds.peakKb, kPeakLimitKb);
}

}  // namespace
}  // namespace reliability
