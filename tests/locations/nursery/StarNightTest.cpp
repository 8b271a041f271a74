/*
 * Follows the nursery's star show from the tap on the hanging lamp to the moment everything is
 * given back. A tap makes Main set _effectLock, fill two mounts with stars and dots, light the
 * star lamps and play music 4 in place of the visitor's choice. While the lock is set, another
 * start and taps on the music box change nothing. The end sound comes at about 10 s, and a short
 * ending follows before the lock clears, so the waits are placed on both sides of those moments.
 */
#include "NurseryFixture.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/node/S_sound.h"
#include "locations/korvel_nursery/app/nursery/node/S_starlamp.h"
#include "locations/korvel_nursery/app/nursery/node/S_ufolamp.h"

namespace {

using korvel_nursery::S_sound;
using korvel_nursery::S_starlamp;
using korvel_nursery::S_ufolamp;
using nurserytest::NurseryTest;

class StarNightTest : public NurseryTest {
protected:
    S_ufolamp* ufo() const { return h.as<S_ufolamp>("S_ufolamp"); }
    S_sound* box() const { return h.as<S_sound>("S_sound"); }
    void tapUfo() { ufo()->onTouchBegan2(0, 0, {}); }
    // Counts only direct children that are sprites, so other kinds of node on a mount do not
    // disturb the totals.
    std::size_t pictures(const engine::Node& mount) const {
        std::size_t n = 0;
        for (const auto& c : mount.getChildren())
            if (dynamic_cast<engine::Sprite*>(c.get())) ++n;
        return n;
    }
};

TEST_F(StarNightTest, TheOverlayIsScreenFixedAndQuietBetweenShows) {
    enter();
    auto& m = *main();
    ASSERT_NE(m._mountNode, nullptr);
    // The overlay hangs from main and not from the scrolling root, which is why its origin is
    // still at world (0, 0) after the scroll below.
    EXPECT_EQ(m._mountNode->getParent(), main());
    EXPECT_EQ(m._mountNode->getLocalZOrder(), korvel_nursery::Main::kOverlayZ);
    EXPECT_EQ(m._mountNode->getContentSize(), (engine::Size{1280, 720}));
    EXPECT_EQ(m._mountNode->getOpacity(), 0);
    EXPECT_EQ(m._effectMask->getOpacity(), 0);
    EXPECT_DOUBLE_EQ(m._effectMask->getScale(), 1.35);
    ASSERT_NE(m._particle, nullptr);
    ASSERT_NE(m._particle2, nullptr);
    EXPECT_FALSE(m._particle->isActive());
    EXPECT_FALSE(m._particle2->isActive());
    // Scrolling the world leaves it where it is.
    h.root()->scrollTo(-2000, 0);
    EXPECT_EQ(m._mountNode->convertToWorldSpace({0, 0}), (engine::Vec2{0, 0}));
}

TEST_F(StarNightTest, AShowLastsTenSecondsAndGivesTheChoiceBack) {
    // Choice 4 is not among these because it is the show's own music, and heard() could then not
    // tell the show from the choice.
    for (int choice : {1, 2, 5}) {
        SCOPED_TRACE(choice);
        // Stored before enter so that the visit begins with this choice; h.leave at the end of the
        // round lets the next value be picked up.
        zk::ST().setNumber(korvel_nursery::Main::kMusicKey, choice);
        enter();
        auto& m = *main();
        // The loop runs one show per choice, so the end sound is measured against a count taken in
        // the same round.
        const int endSounds = plays("sfx26118031");
        tapUfo();
        EXPECT_TRUE(m._effectLock);
        EXPECT_TRUE(ufo()->_isTouch);
        EXPECT_FALSE(ufo()->isVisible());
        // 14 stars and 54 dots make 68 pictures, spread as 38 on one mount and 30 on the other.
        EXPECT_EQ(m._stars.size(), 14u);
        EXPECT_EQ(m._dots.size(), 54u);
        EXPECT_EQ(pictures(*m._mountNode2), 38u);
        EXPECT_EQ(pictures(*m._mountNode3), 30u);
        EXPECT_TRUE(m._particle->isActive());
        EXPECT_TRUE(m._particle2->isActive());
        // The lamps that joined the show light up.
        for (int n = 1; auto* lamp = h.as<S_starlamp>("S_starlamp", n); ++n) EXPECT_TRUE(lamp->isLit()) << n;
        h.wait(0.6);
        EXPECT_EQ(heard(), 4);
        EXPECT_EQ(m._effectMask->getOpacity(), 255);
        // Music 4 is playing, yet the stored choice must not be overwritten, or leaving during a
        // show would lose it.
        EXPECT_EQ(storedMusic(), choice);

        // A tap on the box during the show changes nothing.
        const int status = box()->_status;
        box()->onTouchBegan2(0, 0, {});
        EXPECT_EQ(m._nowMusicIndex, choice);
        EXPECT_EQ(box()->_status, status);
        EXPECT_EQ(storedMusic(), choice);

        // A second start adds nothing and does not prolong the show.
        h.wait(4);
        // This second start comes 4.6 s into the show. Had it restarted the clock, the end sound
        // would come near 14.6 s instead of 10 s.
        m.startUfoEffeft();
        EXPECT_EQ(m._stars.size(), 14u);
        EXPECT_EQ(pictures(*m._mountNode2) + pictures(*m._mountNode3), 68u);
        h.wait(5.35);  // 9.95 s after the start
        EXPECT_EQ(plays("sfx26118031"), endSounds);
        h.wait(0.1);
        EXPECT_EQ(plays("sfx26118031"), endSounds + 1);
        // The lists are already empty at the end sound, while the sprites are only required to be
        // gone after the 0.6 s ending.
        EXPECT_TRUE(m._stars.empty());
        EXPECT_TRUE(m._dots.empty());
        for (int n = 1; auto* lamp = h.as<S_starlamp>("S_starlamp", n); ++n) EXPECT_FALSE(lamp->isLit()) << n;
        // Ending: still locked, the box still deaf.
        EXPECT_TRUE(m._effectLock);
        box()->onTouchBegan2(0, 0, {});
        EXPECT_EQ(m._nowMusicIndex, choice);
        // Now 10.65 s after the tap, when the ending must be over and the lamp usable again.
        h.wait(0.6);
        EXPECT_FALSE(m._effectLock);
        EXPECT_FALSE(ufo()->_isTouch);
        EXPECT_TRUE(ufo()->isVisible());
        // An empty weak pointer means the line was released and not just hidden.
        EXPECT_EQ(m._ufoLine.lock(), nullptr);
        EXPECT_EQ(heard(), choice);
        EXPECT_EQ(storedMusic(), choice);
        // Every star and dot has faded and gone; the mounts swing no more.
        EXPECT_EQ(pictures(*m._mountNode2) + pictures(*m._mountNode3), 0u);
        EXPECT_EQ(m._mountNode2->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(m._mountNode3->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(m._effectMask->getOpacity(), 0);
        EXPECT_FALSE(m._particle->isActive());
        h.leave();
    }
}

TEST_F(StarNightTest, TheLampComesBackToWhereItHung) {
    enter();
    const engine::Vec2 before = ufo()->getPosition();
    tapUfo();
    // Covers the 10 s show and its ending, so the lamp must be back in place and free for another
    // tap.
    h.wait(11);
    EXPECT_NEAR(ufo()->getPositionX(), before.x, 1e-9);
    EXPECT_NEAR(ufo()->getPositionY(), before.y, 1e-9);
    // And it starts another show.
    tapUfo();
    EXPECT_TRUE(main()->_effectLock);
    EXPECT_EQ(main()->_stars.size(), 14u);
}

// The end of a show must not depend on the lamps or on the lamp that started it. If it did,
// removing one would leave _effectLock set and the music box deaf for the rest of the visit.
TEST_F(StarNightTest, AShowWithoutLampsOrWithItsLampGoneEndsAndFreesTheBox) {
    struct Case {
        const char* what;
        bool noLamps;
        bool ufoGone;
        bool lineGone;
    };
    const Case cases[] = {{"no lamps", true, false, false},
                          {"lamp gone", false, true, false},
                          {"lamp and line gone", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        auto& m = *main();
        // Cleared before the tap, so the show starts with no lamps to light; the other two cases
        // remove nodes after the show has begun.
        if (c.noLamps) m._effectNodes.clear();
        tapUfo();
        if (c.ufoGone) ufo()->removeFromParent();
        if (c.lineGone)
            if (auto line = m._ufoLine.lock()) line->removeFromParent();
        h.wait(11);
        EXPECT_TRUE(h.errors.empty());
        EXPECT_FALSE(m._effectLock);
        EXPECT_TRUE(m._stars.empty());
        // The box takes taps again.
        const int before = m._nowMusicIndex;
        box()->onTouchBegan2(0, 0, {});
        // The box steps through 1 to 5 and wraps round: 2 gives 3, and 5 gives 5 % 5 + 1 = 1.
        EXPECT_EQ(m._nowMusicIndex, before % 5 + 1);
        h.leave();
    }
}

// Each show starts one swing per mount. A swing left running from the show before would make the
// count 2 in the second round.
TEST_F(StarNightTest, SwingsDoNotPileUpOverAVisit) {
    enter();
    for (int i = 0; i < 3; ++i) {
        tapUfo();
        h.wait(0.1);
        EXPECT_EQ(main()->_mountNode2->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(main()->_mountNode3->getNumberOfRunningActions(), 1u);
        h.wait(11);
    }
    EXPECT_EQ(main()->_mountNode2->getNumberOfRunningActions(), 0u);
}

}  // namespace
