/*
 * Checks the arcade's speaker, which switches the background music and its note particles on and
 * off and remembers the choice between visits. The tests call the touch handler directly and
 * compare three things after each change: the open flag with its saved parameter, the emitters,
 * and the music reported by the sound system. Live plays and started plays are counted separately,
 * because a track that is fading out is still live while a new one begins.
 */
#include "ArcadeFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/node/S_box.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_box;

class SpeakerTest : public ArcadeTest {
protected:
    S_box* speaker() const { return h.as<S_box>("S_box"); }
    // The music plays of the speaker's track still going.
    static int livePlays() {
        int n = 0;
        for (const auto& p : zk::sound().endlessPlaysSince(1)) n += p.kind == zk::SoundKind::Music;
        return n;
    }
    // Counts starts since the last sound reset, including plays that have ended, so it can show
    // that a visit began no music at all.
    static int musicStarts() {
        int n = 0;
        for (const auto& e : zk::sound().events())
            n += e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music;
        return n;
    }
    void tap(S_box& box) {
        box.onTouchBegan2(0, 0, {});
        // Long enough for the bounce to finish; a tap made during it would be ignored.
        h.wait(0.3);
    }
    static bool notesEmitting(const S_box& box) {
        bool any = false;
        for (const auto& p : box._particles)
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) any |= ps->isActive();
        return any;
    }
};

TEST_F(SpeakerTest, ItStartsOpenAndItsChoiceHoldsOverVisits) {
    h.enter("gamingshop");
    S_box* box = speaker();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_musicBox.lock().get(), box);
    EXPECT_TRUE(box->_isOpen);
    EXPECT_EQ(livePlays(), 1);
    EXPECT_EQ(box->_particles.size(), 3u);
    EXPECT_TRUE(notesEmitting(*box));
    ASSERT_NE(box->param("isOpen"), nullptr);
    EXPECT_EQ(*box->param("isOpen"), true);

    tap(*box);
    EXPECT_FALSE(box->_isOpen);
    EXPECT_EQ(*box->param("isOpen"), false);
    EXPECT_FALSE(notesEmitting(*box));
    EXPECT_DOUBLE_EQ(box->_trumpets[0]->getScaleX(), 1);

    h.leave();
    zk::sound().reset();
    h.enter("gamingshop");
    // The scene was rebuilt, so the old pointer must not be used again.
    box = speaker();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->_isOpen);
    EXPECT_EQ(musicStarts(), 0);
    // When the speaker is loaded closed, the emitters are not created; they appear once it is
    // opened.
    EXPECT_TRUE(box->_particles.empty());
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(box->getScaleX(), 1);

    // Opened again, it saves the choice and starts the track anew.
    tap(*box);
    EXPECT_TRUE(box->_isOpen);
    EXPECT_EQ(*box->param("isOpen"), true);
    EXPECT_EQ(musicStarts(), 1);
    h.leave();
    zk::sound().reset();
    h.enter("gamingshop");
    EXPECT_TRUE(speaker()->_isOpen);
    EXPECT_EQ(musicStarts(), 1);
}

TEST_F(SpeakerTest, TogglingLeavesOneLivePlayAtMostAndLeavingStopsIt) {
    h.enter("gamingshop");
    S_box* box = speaker();
    ASSERT_NE(box, nullptr);
    std::weak_ptr<engine::Node> firstNote = box->_particles.front();
    for (int i = 0; i < 3; ++i) {
        tap(*box);  // closed: the play fades out over 1 s
        EXPECT_LE(livePlays(), 1);
        // Together with the wait inside tap this makes 1.4 s, past the 1 s fade.
        h.wait(1.1);
        EXPECT_EQ(livePlays(), 0);
        tap(*box);  // open: a new play fades in
        EXPECT_EQ(livePlays(), 1);
        EXPECT_TRUE(notesEmitting(*box));
    }
    // The emitters were made once and restarted.
    EXPECT_EQ(box->_particles.size(), 3u);
    EXPECT_EQ(box->_particles.front(), firstNote.lock());

    // Closed and opened again within the fade: two plays for a moment, one after it.
    box->onTouchBegan2(0, 0, {});
    h.wait(0.3);
    box->onTouchBegan2(0, 0, {});
    h.wait(0.3);
    // The first play began to fade 0.6 s ago and has about 0.4 s left, while the second has been
    // running for 0.3 s.
    EXPECT_EQ(livePlays(), 2);
    h.wait(1);
    EXPECT_EQ(livePlays(), 1);

    h.leave();
    EXPECT_EQ(livePlays(), 0);
}

TEST_F(SpeakerTest, ASecondTapDuringTheBounceIsIgnored) {
    h.enter("gamingshop");
    S_box* box = speaker();
    ASSERT_NE(box, nullptr);
    zk::sound().reset();
    box->onTouchBegan2(0, 0, {});
    h.wait(0.1);
    box->onTouchBegan2(0, 0, {});
    h.wait(0.5);
    // Had the second tap counted, the speaker would be open again and the tap sound would have
    // played twice.
    EXPECT_FALSE(box->_isOpen);
    EXPECT_EQ(plays(S_box::kTapSound), 1);
}

}  // namespace
