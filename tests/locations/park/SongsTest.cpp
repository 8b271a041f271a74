/*
 * Exercises the characters' singing: which song a voice kind and status pick, how a song starts,
 * fades and ends, and how the radio is held down meanwhile. A test loads a character from a
 * record, calls playSing and stopSing on main(), then reads _singEff, the radio's recorded calls
 * and the sound event log. The choice of radio, useTestRadio() or withoutRadio(), comes before
 * enter().
 */
#include "ParkFixture.h"

namespace {

using korvel_mermaidpark::Main;
using parktest::ParkTest;

class ParkSongsTest : public ParkTest {
protected:
    // The shared pointer from loadUI is dropped at the end of the statement, so the raw pointer is
    // good only while the node hangs under h.root(). A node of another type gives null.
    common::RoleNode* singer(int soundIndex, bool diy = false) {
        auto rec = common::Record::make("R_role", {{"position", {600, 100}}, {"name", "8"}, {"kind", "child"},
                                                    {"soundIndex", soundIndex}, {"isDiyRole", diy}});
        return dynamic_cast<common::RoleNode*>(common::ZimoTool::instance().loadUI(rec, h.root()).get());
    }
    // Goes through the whole event log and keeps overwriting id, so the last music started wins.
    // With no music played the result is empty.
    static std::string lastMusic() {
        std::string id;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music) id = e.id;
        return id;
    }
};

TEST_F(ParkSongsTest, EachVoiceKindSingsItsTwoSongs) {
    useTestRadio();
    enter();
    struct Case {
        int soundIndex, status;
        const char* song;
    };
    const Case cases[] = {{1, 1, "5005"}, {1, 2, "5010"}, {2, 1, "5004"}, {2, 2, "5009"}, {3, 1, "5006"},
                          {3, 2, "5011"}, {4, 1, "5008"}, {4, 2, "5013"}, {5, 1, "5007"}, {5, 2, "5012"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        EXPECT_EQ(Main::songId(c.soundIndex, c.status), c.song);
        common::RoleNode* role = singer(c.soundIndex);
        ASSERT_NE(role, nullptr);
        // Calls from entering and from the previous case are dropped, so the comparison below sees
        // this song's calls alone.
        radio()->calls.clear();
        main()->playSing(*role, c.status);
        ASSERT_TRUE(main()->_singEff.has_value());
        EXPECT_TRUE(zk::sound().isPlaying(*main()->_singEff));
        EXPECT_TRUE(radio()->_isSing);
        EXPECT_EQ(radio()->calls, std::vector<std::string>{"down"});
        // No wait follows: the radio comes up as soon as the stop is asked for, not when the song
        // has faded.
        main()->stopSing();
        EXPECT_FALSE(radio()->_isSing);
        EXPECT_EQ(radio()->calls, (std::vector<std::string>{"down", "up"}));
        role->removeFromParent(true);
    }
    // Values outside the table have no song.
    EXPECT_EQ(Main::songId(0, 1), "");
    EXPECT_EQ(Main::songId(1, 3), "");
}

TEST_F(ParkSongsTest, TheDelayedStopEndsOnlyTheSongItWasTakenFor) {
    useTestRadio();
    enter();
    common::RoleNode* role = singer(2);
    main()->playSing(*role);
    // The handle is copied because stopSing empties _singEff at once, while the sound itself is
    // still fading.
    const zk::SoundHandle first = *main()->_singEff;
    main()->stopSing();
    EXPECT_FALSE(main()->_singEff.has_value());
    // The second song starts 0.3 s into the first one's fade. The later waits reach 0.5 s, where
    // the first is still playing, and 0.6 s, past its stop at about 0.517 s.
    h.wait(0.3);
    main()->playSing(*role, 2);
    const zk::SoundHandle second = *main()->_singEff;
    // The first fades for 0.5 s and stops 1/60 s after its fade.
    h.wait(0.2);
    EXPECT_TRUE(zk::sound().isPlaying(first));
    h.wait(0.1);
    EXPECT_FALSE(zk::sound().isPlaying(first));
    EXPECT_TRUE(zk::sound().isPlaying(second));
    EXPECT_NEAR(zk::sound().volume(second), 1, 1e-6);
}

TEST_F(ParkSongsTest, StopWithoutASongOnlyLetsTheRadioUp) {
    useTestRadio();
    enter();
    // Set by hand, so that only stopSing can have cleared it although no song was started.
    radio()->_isSing = true;
    main()->stopSing();
    EXPECT_FALSE(radio()->_isSing);
    EXPECT_EQ(radio()->calls.back(), "up");
    EXPECT_FALSE(main()->_singEff.has_value());
}

TEST_F(ParkSongsTest, ADiyCharacterSingsNothing) {
    useTestRadio();
    enter();
    common::RoleNode* role = singer(1, true);
    ASSERT_TRUE(role->isDiyRole());
    // Taken after the character is loaded, so that a difference can come only from playSing.
    const std::size_t calls = radio()->calls.size();
    const std::string before = lastMusic();
    main()->playSing(*role);
    EXPECT_FALSE(main()->_singEff.has_value());
    EXPECT_EQ(radio()->calls.size(), calls);
    EXPECT_FALSE(radio()->_isSing);
    EXPECT_EQ(lastMusic(), before);
}

TEST_F(ParkSongsTest, SongsPlayWithoutARadio) {
    withoutRadio();
    enter();
    ASSERT_EQ(main()->radio(), nullptr);
    common::RoleNode* role = singer(4);
    main()->playSing(*role);
    ASSERT_TRUE(main()->_singEff.has_value());
    main()->stopSing();
    // Longer than the fade and the delayed stop after it, so that stop has also run without a
    // radio before the errors are read.
    h.wait(0.6);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ParkSongsTest, ARolesVoiceKindFollowsItsKindAndSex) {
    enter();
    struct Case {
        const char* kind;
        int sex;
        int voice;
    };
    // The record carries no soundIndex here, so the character works out its voice from kind and
    // sex: an adult of sex 2 gets 5, for example.
    const Case cases[] = {{"child", 1, 1}, {"child", 2, 2}, {"adult", 1, 4}, {"adult", 2, 5}, {"capsule", 1, 3}};
    for (const Case& c : cases) {
        auto rec = common::Record::make("R_role", {{"position", {600, 100}}, {"name", "8"}, {"kind", c.kind}, {"sex", c.sex}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(role->_soundIndex, c.voice) << c.kind << c.sex;
        role->removeFromParent(true);
    }
}

}  // namespace
