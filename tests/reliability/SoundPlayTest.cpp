#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "support/WavFile.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for the programs a test starts, and puts them back.
class Environment {
public:
    void set(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        _saved.push_back({name, before != nullptr, before ? before : ""});
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~Environment() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->had) ::setenv(it->name.c_str(), it->value.c_str(), 1);
            else ::unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        bool had;
        std::string value;
    };
    std::vector<Saved> _saved;
};

// The loudest sample of a raw 16-bit output file, and how many samples it has.
std::pair<int, std::size_t> loudest(const fs::path& raw) {
    std::ifstream file(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    int peak = 0;
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return {peak, bytes.size() / 2};
}

// `korvel play home` in a window of SDL's dummy video driver, its sound written by SDL's
// disk audio driver: the home's music is heard when its file is under the resource root, and
// the game plays silently without it.
TEST(SoundPlay, KorvelPlayHomeIsHeardWithItsMusicFileAndSilentWithout) {
    for (const bool withFiles : {true, false}) {
        SCOPED_TRACE(withFiles ? "with the music file" : "without sound files");
        zk::test::TempDir dir;
        if (withFiles) ::test::writeWav(dir / "music/bgm26105001.wav", 3, 22050, ::test::square(5000));
        Environment env;
        env.set("SDL_VIDEODRIVER", "dummy");
        env.set("SDL_AUDIODRIVER", "disk");
        env.set("SDL_DISKAUDIOFILE", (dir / "out.raw").string());
        env.set("KORVEL_RES_ROOT", dir.path().string());
        ChildProcess play({KorvelRun::program(), "play", "home", "--store", (dir / "store.sqlite").string(), "--date",
                           "2024-06-01", "--seed", "1"},
                          (dir / "play.err").string());
        ASSERT_TRUE(play.started());
        // The disk driver writes from the moment the device opens, in real time, so on a
        // busy machine (or in the sanitizer build) the home may still be coming in after a
        // second of silence: with the file, wait for the music to be heard; without it, for
        // three seconds of output (stereo, 44.1 kHz), time enough for it to have started.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto written = [&] {
            std::error_code ec;
            const auto size = fs::file_size(dir / "out.raw", ec);
            return ec ? 0 : size;
        };
        const auto enough = [&] {
            if (withFiles) return written() >= 4 * 44100 && loudest(dir / "out.raw").first > 4000;
            return written() >= 3 * 4 * 44100;
        };
        while (!enough() && std::chrono::steady_clock::now() < deadline) {
            if (!play.read(50)) break;  // the program ended
        }
        play.kill();
        play.wait();

        const auto [peak, samples] = loudest(dir / "out.raw");
        ASSERT_GT(samples, 44100u) << "the disk driver wrote too little";
        if (withFiles) EXPECT_GT(peak, 4000);
        else EXPECT_EQ(peak, 0);
        std::ifstream err(dir / "play.err");
        const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("no sound ("), std::string::npos) << text;
    }
}

// `run` and `shot` with the home's music file under the resource root: they decode it, but open
// no audio device (the disk driver, which would write its file on opening, is never started).
TEST(SoundPlay, ShotAndRunOpenNoAudioDevice) {
    zk::test::TempDir dir;
    ::test::writeWav(dir / "music/bgm26105001.wav", 3, 22050, ::test::square(5000));
    const fs::path script = dir / "walk.script";
    std::ofstream(script) << "enter home\nwait 1\n";
    Environment env;
    env.set("SDL_AUDIODRIVER", "disk");
    env.set("SDL_DISKAUDIOFILE", (dir / "out.raw").string());
    env.set("KORVEL_RES_ROOT", dir.path().string());
    const std::vector<std::pair<const char*, std::vector<std::string>>> commands = {
        {"run", KorvelRun::arguments(dir / "run.sqlite", script)},
        {"shot", {KorvelRun::program(), "shot", "home", (dir / "home.png").string(), "--store",
                  (dir / "shot.sqlite").string(), "--date", "2024-06-01", "--script", script.string()}},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        ChildProcess child(command, (dir / "child.err").string());
        ASSERT_TRUE(child.started());
        const ChildProcess::Exit e = child.wait();
        ASSERT_FALSE(e.signalled);
        EXPECT_EQ(e.code, 0);
        EXPECT_FALSE(fs::exists(dir / "out.raw"));
    }
}

}  // namespace
}  // namespace reliability
