// The sound service heard through the SDL2_mixer backend: SDL's disk audio driver writes the
// mix to a file, and a tap on the mixer's output keeps the same stream with its frame count so
// that a level can be read from the moment a call returns.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudio.h"
#include "engine/resources/FileUtils.h"
#include "support/WavFile.h"
#include "zk/sound/SoundScope.h"
#include "zk/sound/SoundService.h"
#include "zk/store/LogCapture.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = engine::MixerAudio::kFrequency;
// One game frame of output, and the stretch a level is read over.
constexpr std::size_t kFrameSamples = kRate / 60;
constexpr std::size_t kWindow = 4096;

constexpr const char* kManifest = R"({
  "effects": {
    "sfx00000001": {"duration": 9.0, "loop": false},
    "sfx00000002": {"duration": 9.0, "loop": false},
    "sfx00000003": {"duration": 9.0, "loop": true},
    "sfx00000004": {"duration": 2.0, "loop": false},
    "sfx00000005": {"duration": 2.0, "loop": false}
  },
  "music": {"bgm26105001": {"duration": 60.0, "loop": true}, "bgm26105002": {"duration": 60.0, "loop": true}}
})";

std::function<std::int16_t(int)> level(std::int16_t value) {
    return [value](int) { return value; };
}

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::path(::testing::TempDir()) /
               ("korvel-sound-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // Steady levels at the mixer's own rate, long enough never to run out during a test.
        ::test::writeWav(_dir / "sound/sfx00000001.wav", 6, kRate, level(6000));
        ::test::writeWav(_dir / "sound/sfx00000002.wav", 6, kRate, level(6000));
        // 4 s: quiet for the first 2 s, loud after.
        ::test::writeWav(_dir / "sound/sfx00000003.wav", 4, kRate,
                       [](int i) { return static_cast<std::int16_t>(i < 2 * kRate ? 3000 : 9000); });
        {
            std::ofstream broken(_dir / "sound/sfx00000005.ogg");
            broken << "this is not a sound";
        }
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (_dir / "out.raw").c_str(), 1);
        engine::FileUtils::resetForTests();
        engine::FileUtils::instance().setResourceRoot(_dir.string());

        auto mixer = std::make_unique<engine::MixerAudio>(engine::MixerAudio::Output::Device);
        _mixer = mixer.get();
        engine::AudioBackend::install(std::move(mixer));  // the previous backend goes at once
        std::string error;
        ASSERT_TRUE(_mixer->open(error)) << error;
        Mix_SetPostMix(&SoundOutputTest::tap, this);
    }

    void TearDown() override {
        service.reset();
        if (_mixer && _mixer->isOpen()) Mix_SetPostMix(nullptr, nullptr);
        engine::AudioBackend::install(nullptr);
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        engine::FileUtils::resetForTests();
        fs::remove_all(_dir);
    }

    static void tap(void* self, Uint8* stream, int bytes) {
        auto* test = static_cast<SoundOutputTest*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard<std::mutex> lock(test->_mutex);
        test->_left.reserve(test->_left.size() + static_cast<std::size_t>(bytes) / 4);
        for (int i = 0; i + 1 < bytes / 2; i += 2) {
            test->_left.push_back(samples[i]);
            test->_right.push_back(samples[i + 1]);
        }
    }

    std::size_t mixed() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _left.size();
    }

    void waitUntilMixed(std::size_t frames) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (mixed() < frames) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the mixer did not get to frame " << frames;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    struct Level {
        int left = 0;
        int right = 0;
        int peak() const { return std::max(left, right); }
    };

    // The highest level of each side over [from, to) of the output.
    Level levelBetween(std::size_t from, std::size_t to) {
        waitUntilMixed(to);
        std::lock_guard<std::mutex> lock(_mutex);
        Level out;
        for (std::size_t i = from; i < to && i < _left.size(); ++i) {
            out.left = std::max(out.left, std::abs(static_cast<int>(_left[i])));
            out.right = std::max(out.right, std::abs(static_cast<int>(_right[i])));
        }
        return out;
    }

    // The level of the output from now on (every frame mixed after the calls made so far).
    Level levelFromNow(std::size_t skip = 0) {
        const std::size_t from = mixed() + skip;
        return levelBetween(from, from + kWindow);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) service.advance(kFrame);
    }

    fs::path _dir;
    engine::MixerAudio* _mixer = nullptr;
    std::mutex _mutex;
    std::vector<std::int16_t> _left;
    std::vector<std::int16_t> _right;
    SoundService service{SoundManifest::parse(kManifest)};
};

TEST_F(SoundOutputTest, APlayIsHeardInTheDiskFileAndAStopIsSilentWithinAFrame) {
    EXPECT_EQ(levelFromNow().peak(), 0);
    const SoundHandle h = service.effects().play("sfx00000001");
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 6000);

    service.stopSound(h);
    const std::size_t stopped = mixed();
    EXPECT_EQ(levelBetween(stopped + kFrameSamples, stopped + kFrameSamples + kWindow).peak(), 0);
    EXPECT_EQ(_mixer->voiceCount(), 0u);

    // The disk driver's file holds the same mix: sound, then silence.
    waitUntilMixed(mixed() + 8 * kWindow);  // past the file's write buffer
    std::ifstream file(_dir / "out.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size() % 4, 0u);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    int loudest = 0;
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    EXPECT_EQ(loudest, 6000);
    ASSERT_GE(bytes.size(), 4u * kWindow);
    for (std::size_t i = bytes.size() / 2 - 2 * kWindow; i < bytes.size() / 2; ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST_F(SoundOutputTest, AFadeHalvesTheLevelAtMidFadeAndTwoEffectsMix) {
    const SoundHandle a = service.effects().play("sfx00000001");
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 6000);

    service.voiceFadeOut(a, 1.0);
    frames(30);
    EXPECT_NEAR(levelFromNow().peak(), 3000, 60);
    frames(30);
    EXPECT_EQ(levelFromNow().peak(), 0);
    EXPECT_TRUE(service.isPlaying(a));  // a fade-out keeps the play

    service.voiceFadeTo(a, 1.0, 0);
    service.effects().play("sfx00000002");
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 12000);
}

TEST_F(SoundOutputTest, ALoopingSoundSeeksBackAtItsMark) {
    const SoundHandle h = service.effects().play("sfx00000003");
    service.setCurrentTime(h, 2.0);
    service.setTimeCallback(h, 3.9, [&] { service.setCurrentTime(h, 0.1); });
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 9000);  // the loud part, from 2 s

    frames(113);  // the service reaches 3.9 s in this frame and seeks back
    ASSERT_GE(service.events().size(), 2u);
    EXPECT_EQ(service.events()[service.events().size() - 2].type, SoundEventType::Mark);
    EXPECT_EQ(service.events().back().type, SoundEventType::Seek);
    EXPECT_EQ(levelFromNow().peak(), 3000);  // the quiet part, from 0.1 s
}

TEST_F(SoundOutputTest, ASoundAreaAttenuatesAndPansTheOutput) {
    const SoundHandle h = service.effects().play("sfx00000001");
    service.setSoundAreaCenter({0, 0});
    // 1260 of 840..1680: half the level; to the right, so the left side is quieter.
    service.setSoundArea(h, {1260, 0}, 840, 1680);
    frames(1);
    const Level out = levelFromNow();
    EXPECT_NEAR(out.right, 3000, 60);
    EXPECT_LT(out.left, out.right / 2);

    service.stopSoundArea(h);
    frames(1);
    const Level centred = levelFromNow();
    EXPECT_EQ(centred.left, 6000);
    EXPECT_EQ(centred.right, 6000);
}

TEST_F(SoundOutputTest, MissingAndBrokenFilesPlaySilentlyAndAreLoggedOncePerId) {
    test::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(service.effects().play("sfx00000004"), kEmptySoundHandle);
        EXPECT_NE(service.effects().play("sfx00000005"), kEmptySoundHandle);
    }
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 0);
    EXPECT_EQ(_mixer->voiceCount(), 0u);
    EXPECT_DOUBLE_EQ(service.soundDuration("sfx00000004", 0), 2.0);
    EXPECT_DOUBLE_EQ(service.soundDuration("sfx00000005", 0), 2.0);

    auto naming = [](const std::vector<std::string>& lines, const std::string& id) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(id) != std::string::npos; });
    };
    const auto infos = log.lines(engine::LogLevel::Info);
    const auto warnings = log.lines(engine::LogLevel::Warning);
    EXPECT_EQ(naming(infos, "sfx00000004"), 1);
    EXPECT_EQ(naming(warnings, "sfx00000004"), 0);
    EXPECT_EQ(naming(warnings, "sfx00000005"), 1);
    EXPECT_EQ(naming(infos, "sfx00000005"), 0);
    ASSERT_EQ(naming(warnings, "cannot be decoded"), 1);
}

// Music is played from its file as it goes: nothing of it is decoded whole, its length is the
// file's, and of a set of tracks the loudest is heard.
TEST_F(SoundOutputTest, MusicIsStreamedAndTheLoudestTrackOfASetIsHeard) {
    ::test::writeWav(_dir / "music/bgm26105001.wav", 20, kRate, level(4000));
    ::test::writeWav(_dir / "music/bgm26105002.wav", 20, kRate, level(8000));
    const std::vector<SoundHandle> set =
        service.playMultipleMusic({"music/bgm26105001.wav", "music/bgm26105002.wav"});
    ASSERT_EQ(set.size(), 2u);
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 0);  // a set starts at volume 0
    EXPECT_EQ(_mixer->musicCount(), 2u);
    EXPECT_EQ(_mixer->streamedMusic(), "");
    EXPECT_NEAR(service.bgmDuration("music/bgm26105001.wav"), 20.0, 0.01);

    service.voiceFadeTo(set[0], 1, 0);
    frames(1);
    EXPECT_NEAR(levelFromNow(kFrameSamples).peak(), 4000, 40);
    EXPECT_NE(_mixer->streamedMusic().find("bgm26105001"), std::string::npos);

    service.voiceFadeTo(set[0], 0.5, 0);
    service.voiceFadeTo(set[1], 1, 0);
    frames(1);
    EXPECT_NEAR(levelFromNow(kFrameSamples).peak(), 8000, 80);
    EXPECT_NE(_mixer->streamedMusic().find("bgm26105002"), std::string::npos);
    EXPECT_EQ(_mixer->decodedBytes(), 0u) << "no music is decoded whole";

    service.stopMultipleMusic();
    frames(1);
    EXPECT_EQ(levelFromNow(kFrameSamples).peak(), 0);
    EXPECT_EQ(_mixer->musicCount(), 0u);
    // The unload of the musics reaches the backend: the stream's file is let go.
    service.unloadMusics();
    EXPECT_EQ(_mixer->streamedMusic(), "");
    EXPECT_EQ(service.events().back().type, SoundEventType::Unload);
}

// Decoded effects stay within the budget, except for those still playing; a location that
// is left lets go of those it played, and an effect let go is decoded again when played.
TEST_F(SoundOutputTest, DecodedEffectsStayWithinTheirBudgetAndALeftOwnerLetsThemGo) {
    constexpr std::size_t kSixSeconds = 6u * kRate * 4;  // stereo, 16 bits
    _mixer->setEffectBudget(kSixSeconds + kSixSeconds / 2);
    const SoundHandle a = service.effects().play("sfx00000001");
    const SoundHandle b = service.effects().play("sfx00000002");
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 12000);
    EXPECT_EQ(_mixer->decodedBytes(), 2 * kSixSeconds) << "both play, so both are kept";
    service.stopSound(a);
    service.stopSound(b);
    frames(1);

    SoundScope scope(service);
    const SoundHandle loop = service.effects().play("sfx00000003");
    frames(1);
    EXPECT_TRUE(service.isPlaying(loop));
    EXPECT_LE(_mixer->decodedBytes(), kSixSeconds + kSixSeconds / 2);

    scope.close("the test");
    EXPECT_FALSE(service.isPlaying(loop));
    EXPECT_EQ(_mixer->decodedBytes(), 0u);

    service.effects().play("sfx00000001");
    frames(1);
    EXPECT_EQ(levelFromNow().peak(), 6000);
    EXPECT_EQ(_mixer->decodedBytes(), kSixSeconds);
}

}  // namespace
}  // namespace zk
