/*
 * Checks where the sound service finds a sound's file and which length it then uses. An id becomes
 * a list of candidate paths, tried under the resource root and its search path; a file that is
 * found gives the length, otherwise the manifest does. The tests write short WAV files into a
 * temporary directory and step the service by hand, so no real time has to pass.
 */
#include "zk/sound/SoundFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/FileUtils.h"
#include "support/WavFile.h"
#include "zk/sound/SoundService.h"
#include "zk/store/LogCapture.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// These lengths differ on purpose from those of the WAV files written below, so an answer shows
// whether it came from the file or from here.
constexpr const char* kManifest = R"({
  "effects": {"sfx00000001": {"duration": 2.0, "loop": false}, "sfx00000002": {"duration": 2.0, "loop": false}},
  "voices": {"v000003": {"duration": 3.0, "loop": false}},
  "music": {"bgm26105001": {"duration": 60.0, "loop": true}, "bgm26102022": {"duration": 60.0, "loop": true}}
})";

// Order matters, since the names are listed by preference: effects and voices put ogg first, music
// mp3. A music path is tried as given before the usual folder, as the tracks/ row shows, and its
// own name is not listed twice when both agree.
TEST(SoundFilesNames, EachKindHasItsFolderAndExtensions) {
    const struct {
        SoundKind kind;
        const char* id;
        std::vector<std::string> names;
    } cases[] = {
        {SoundKind::Effect, "sfx26101020", {"sound/sfx26101020.ogg", "sound/sfx26101020.mp3", "sound/sfx26101020.wav"}},
        {SoundKind::Voice, "v261001", {"sound/v261001.ogg", "sound/v261001.mp3", "sound/v261001.wav"}},
        {SoundKind::Music, "005", {"music/bgm26102005.mp3", "music/bgm26102005.ogg", "music/bgm26102005.wav"}},
        {SoundKind::Music, "music/bgm26102022.mp3",
         {"music/bgm26102022.mp3", "music/bgm26102022.ogg", "music/bgm26102022.wav"}},
        {SoundKind::Music, "tracks/bgm26102022.ogg",
         {"tracks/bgm26102022.ogg", "music/bgm26102022.mp3", "music/bgm26102022.ogg", "music/bgm26102022.wav"}},
        {SoundKind::Music, "12", {}},  // an id of no music file
    };
    for (const auto& c : cases) EXPECT_EQ(SoundFiles::candidates(c.kind, c.id), c.names) << c.id;
}

// Uses the default backend: it decodes on SDL's silent driver, with no audio device.
class SoundFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        _dir = fs::path(::testing::TempDir()) / ("korvel-sound-files-" + std::to_string(::getpid()));
        // Leftovers of an earlier run with the same id would be found as sounds.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        engine::AudioBackend::install(nullptr);
        engine::FileUtils::resetForTests();
        engine::FileUtils::instance().setResourceRoot(_dir.string());
        engine::FileUtils::instance().addSearchPath("res/");  // as start-up does
    }
    void TearDown() override {
        engine::FileUtils::resetForTests();
        engine::AudioBackend::install(nullptr);
        fs::remove_all(_dir);
    }

    fs::path _dir;
};

TEST_F(SoundFilesTest, AFilesLengthIsTheSoundsLengthElseTheManifestsOne) {
    ::test::writeWav(_dir / "sound/sfx00000001.wav", 0.5, 22050, ::test::square(5000));
    ::test::writeWav(_dir / "res/sound/v000003.wav", 1.25, 22050, ::test::square(5000));
    ::test::writeWav(_dir / "res/music/bgm26105001.wav", 0.75, 22050, ::test::square(5000));
    SoundService service{SoundManifest::parse(kManifest)};

    // The effect lies directly under the root, while the voice and the music are under res/ and
    // are reached through the search path.
    EXPECT_NEAR(service.soundDuration("sfx00000001", 0), 0.5, 1e-3);
    EXPECT_NEAR(service.voices().soundDuration("v000003", 0), 1.25, 1e-3);
    EXPECT_NEAR(service.bgmDuration("5001"), 0.75, 1e-3);
    EXPECT_DOUBLE_EQ(service.soundDuration("sfx00000002", 0), 2.0);       // no file
    EXPECT_DOUBLE_EQ(service.bgmDuration("music/bgm26102022.mp3"), 60.0);  // no file

    // The play runs on the file's length: it ends when the file would.
    const SoundHandle h = service.effects().play("sfx00000001");
    // The single event is the play itself; asking for lengths records nothing.
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_NEAR(service.events()[0].seconds, 0.5, 1e-3);
    // Half a second is 30 frames of 1/60 s: after 29 the play is at about 0.483 s and still
    // running, and the next frame ends it. The manifest's 2 s would have kept it going for 120.
    for (int i = 0; i < 29; ++i) service.advance(kFrame);
    EXPECT_TRUE(service.isPlaying(h));
    service.advance(kFrame);
    EXPECT_FALSE(service.isPlaying(h));
    EXPECT_EQ(service.events().back().type, SoundEventType::End);
}

TEST_F(SoundFilesTest, AMissingFileIsLookedUpOncePerRun) {
    SoundService service{SoundManifest::parse(kManifest)};
    test::LogCapture log;
    EXPECT_DOUBLE_EQ(service.soundDuration("sfx00000002", 0), 2.0);
    ::test::writeWav(_dir / "sound/sfx00000002.wav", 0.5, 22050, ::test::square(5000));
    // Still the answer of the first look-up.
    EXPECT_DOUBLE_EQ(service.soundDuration("sfx00000002", 0), 2.0);
    // Playing uses the remembered answer as well, so it runs for 2 s although the file exists by
    // now.
    service.effects().play("sfx00000002");
    EXPECT_DOUBLE_EQ(service.events().back().seconds, 2.0);
    // Two length queries and a play share one look-up, hence one line about the missing file.
    EXPECT_EQ(log.lines(engine::LogLevel::Info).size(), 1u);

    // A new run (the service reset) looks again.
    service.reset();
    // Reset drops the remembered miss, and the file written in between is found.
    EXPECT_NEAR(service.soundDuration("sfx00000002", 0), 0.5, 1e-3);
}

}  // namespace
}  // namespace zk
