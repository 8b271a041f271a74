#include <gtest/gtest.h>

#include "TestLocation.h"
#include "startup/LogRecorder.h"
#include "zk/sound/SoundService.h"

namespace {

// A location that leaves a looping effect (twice), a looping voice and its background
// music going: all of them stop when it is left, after its exit hooks, with one log
// line per id; a short effect plays on to its end, and what the next location starts is
// its own.
TEST(LocationSoundsTest, LeavingALocationStopsTheLoopsItLeftGoing) {
    test::Harness h{testloc::opener()};
    testloc::TestMain::table() = nlohmann::json::array();
    h.enter("testroom");
    const zk::SoundHandle loop1 = zk::soundEffect().play("sfx26108005");
    const zk::SoundHandle loop2 = zk::soundEffect().play("sfx26108005");
    const zk::SoundHandle voice = zk::soundVoice().play("v261001", true);
    const zk::SoundHandle music = zk::sound().playMusicBackground("005");
    const zk::SoundHandle shortOne = zk::soundEffect().play("sfx26108005", false);
    h.frames(2);
    ASSERT_TRUE(zk::sound().isPlaying(loop1) && zk::sound().isPlaying(music));

    test::LogRecorder log;
    h.enter("testroom");
    for (zk::SoundHandle s : {loop1, loop2, voice, music}) EXPECT_FALSE(zk::sound().isPlaying(s)) << s;
    EXPECT_TRUE(zk::sound().isPlaying(shortOne));
    const std::vector<std::string> lines = log.startingWith("testroom left:");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("sfx26108005"), std::string::npos);
    EXPECT_NE(lines[1].find("v261001"), std::string::npos);
    EXPECT_NE(lines[2].find("005"), std::string::npos);

    // The second visit's own loop is not the first visit's business.
    const zk::SoundHandle next = zk::soundEffect().play("sfx26108005");
    h.frames(2);
    EXPECT_TRUE(zk::sound().isPlaying(next));
}

}  // namespace
