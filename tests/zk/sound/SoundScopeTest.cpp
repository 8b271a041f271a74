#include "zk/sound/SoundScope.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zk/sound/SoundService.h"
#include "zk/store/LogCapture.h"

namespace zk {
namespace {

constexpr const char* kManifest = R"({
  "effects": {
    "sfx00000001": {"duration": 1.0, "loop": true},
    "sfx00000002": {"duration": 5.0, "loop": false}
  },
  "voices": {"v000003": {"duration": 3.0, "loop": true}},
  "music": {
    "bgm26102005": {"duration": 60.0, "loop": true},
    "bgm26102040": {"duration": 1.0, "loop": true}
  }
})";

// What the owner's close stops, and what it leaves alone, among the plays it started.
TEST(SoundScopeTest, ClosingStopsTheEndlessPlaysTheOwnerStartedAndLeavesTheRest) {
    SoundService s{SoundManifest::parse(kManifest)};
    const SoundHandle before = s.effects().play("sfx00000001");  // started before the owner

    SoundScope scope{s};
    const SoundHandle loop1 = s.effects().play("sfx00000001");
    const SoundHandle loop2 = s.effects().play("sfx00000001");
    const SoundHandle voice = s.voices().play("v000003");
    const SoundHandle oneShot = s.effects().play("sfx00000002");
    // A one-shot kept going by a time callback that seeks back (a hand-made loop).
    const SoundHandle seeking = s.effects().play("sfx00000002");
    s.setTimeCallback(seeking, 4.3, [&s, seeking] { s.setCurrentTime(seeking, 0.5); });
    // A one-shot whose callback fires only once ends by itself.
    const SoundHandle onceMarked = s.effects().play("sfx00000002");
    s.setTimeCallback(onceMarked, 1.0, [] {}, true);
    const SoundHandle music = s.playMusicBackground("005");
    const std::vector<SoundHandle> set = s.playMultipleMusic({"music/bgm26102040"});
    const SoundHandle stoppedByOwner = s.effects().play("sfx00000001");
    s.stopSound(stoppedByOwner);
    s.advance(1.0 / 60);

    test::LogCapture log;
    const std::vector<std::string> stopped = scope.close("home");

    EXPECT_EQ(stopped, (std::vector<std::string>{"sfx00000001", "v000003", "sfx00000002", "005"}));
    for (SoundHandle h : {loop1, loop2, voice, seeking, music}) EXPECT_FALSE(s.isPlaying(h)) << h;
    for (SoundHandle h : {before, oneShot, onceMarked, set.at(0)}) EXPECT_TRUE(s.isPlaying(h)) << h;
    // One line per id, the two plays of sfx00000001 included.
    const std::vector<std::string> lines = log.lines(engine::LogLevel::Info);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("home"), std::string::npos);
    EXPECT_NE(lines[0].find("sfx00000001"), std::string::npos);

    // A second close stops nothing more, not even a play started after the first.
    const SoundHandle later = s.effects().play("sfx00000001");
    EXPECT_TRUE(scope.close("home").empty());
    EXPECT_TRUE(s.isPlaying(later));
}

}  // namespace
}  // namespace zk
