/*
 * Checks the fireworks cannons, which step through programmes 1 to 4 and then back to 0, off. A
 * running programme has a sound, effect nodes placed on the platform and a pulse on the cannon,
 * which keeps just weak pointers to its effects. Tests step a cannon with onTouchBegan2() or
 * sprayAct(), and the status is kept in the cannon's record so that the next visit resumes it.
 * Taps must be more than 0.3 s apart to count.
 */
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "zk/screen/V.h"
#include "locations/korvel_mermaidpark/app/park/node/S_fireworks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkFireworksTest : public ParkTest {
protected:
    S_fireworks* cannon(int n) const { return h.as<S_fireworks>("S_fireworks", n); }
    S_platform* platform() const { return h.as<S_platform>("S_platform"); }
    // Adds up the plays of the programme sounds, starting at 1 because off has none. Comparing the
    // total before and after a tap shows that no other programme's sound started along with the
    // expected one.
    static int soundPlays() {
        int n = 0;
        for (int status = 1; status <= S_fireworks::kLast; ++status) n += plays(S_fireworks::soundId(status));
        return n;
    }
    const engine::TouchEvent none{};
};

TEST_F(ParkFireworksTest, EachTapStepsTheProgrammeAndFiveBringItBackToOff) {
    enter();
    S_fireworks* c = cannon(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->_status, 0);
    EXPECT_TRUE(c->_particleTab.empty());
    // Size and top are measured before the first tap, because the pulse later changes the scale
    // and with it the bounding box.
    const double size = c->getScaleX();
    const double top = c->getPositionY() + c->getBoundingBox().size.height;
    struct Step {
        int status;
        const char* sound;
        std::size_t effects;
        double raise;
    };
    // Each row is the state after one tap. The fourth programme lifts its effects by kHighRaise,
    // and the fifth tap wraps round to off with no sound and no effects.
    const Step steps[] = {{1, "sfx26112018", 3, 0}, {2, "sfx26112019", 1, 0}, {3, "sfx26112020", 1, 0},
                          {4, "sfx26112021", 2, S_fireworks::kHighRaise}, {0, nullptr, 0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.status);
        const int soundsBefore = soundPlays();
        EXPECT_TRUE(c->onTouchBegan2(0, 0, none));
        EXPECT_TRUE(c->onTouchBegan2(0, 0, none));  // within 0.3 s: ignored
        EXPECT_EQ(c->_status, s.status);
        EXPECT_EQ(c->_myInfo->params["status"], s.status);
        // The list must hold the new programme's effects alone. Going from 1 to 2 leaves 1 entry,
        // where keeping the old ones would give 4.
        EXPECT_EQ(c->_particleTab.size(), s.effects);
        for (const auto& w : c->_particleTab) {
            auto p = w.lock();
            ASSERT_NE(p, nullptr);
            // Cannon and effects are both children of the platform, so their positions can be
            // compared without converting them.
            EXPECT_EQ(p->getParent(), platform());
            EXPECT_EQ(p->getLocalZOrder(), S_fireworks::kEffectZ);
            EXPECT_DOUBLE_EQ(p->getPositionY(), top + s.raise);
            EXPECT_DOUBLE_EQ(p->getPositionX(), c->getPositionX());
        }
        if (s.sound) {
            EXPECT_EQ(plays(s.sound), 1);
            EXPECT_EQ(soundPlays(), soundsBefore + 1);
        } else {
            EXPECT_EQ(soundPlays(), soundsBefore);
        }
        // Just over the 0.3 s during which taps are ignored, so the tap of the next row counts.
        h.wait(0.35);
        // Pulsing while a programme runs, still and at its size when off.
        if (s.status == 0) {
            EXPECT_DOUBLE_EQ(c->getScaleX(), size);
            EXPECT_DOUBLE_EQ(c->getScaleY(), size);
            EXPECT_EQ(c->getActionByTag(S_fireworks::kPulseTag), nullptr);
        } else {
            EXPECT_NE(c->getActionByTag(S_fireworks::kPulseTag), nullptr);
        }
    }
    // The effects of the last programme are gone from the platform.
    int left = 0;
    // The cannons share kEffectZ with the effects, so this count includes them. A single effect
    // left behind would make it 3.
    for (const auto& child : platform()->getChildren()) left += child->getLocalZOrder() == S_fireworks::kEffectZ ? 1 : 0;
    EXPECT_EQ(left, 2);  // the two cannons themselves
}

TEST_F(ParkFireworksTest, BothCannonsKeepTheirOwnProgrammesAcrossVisits) {
    enter();
    for (int i = 0; i < 4; ++i) {
        cannon(1)->sprayAct();
        h.wait(0.4);
    }
    // The cannons are left at different statuses, 4 and 1, so that a mix-up of their saved records
    // would show.
    cannon(2)->sprayAct();
    comeBack();
    EXPECT_EQ(cannon(1)->_status, 4);
    EXPECT_EQ(cannon(2)->_status, 1);
    // Started as soon as the park is built: effects 130 above the top, sound and pulse.
    EXPECT_EQ(cannon(1)->_particleTab.size(), 2u);
    EXPECT_EQ(cannon(2)->_particleTab.size(), 3u);
    EXPECT_GE(plays("sfx26112021"), 1);
    EXPECT_NE(cannon(1)->getActionByTag(S_fireworks::kPulseTag), nullptr);
    // The pulse is already running here, so the top is worked out from the unscaled height times
    // _size. For that reason the bounding box is not used.
    const double top = cannon(1)->getPositionY() + cannon(1)->getContentSize().height * cannon(1)->_size;
    EXPECT_DOUBLE_EQ(cannon(1)->_particleTab.front().lock()->getPositionY(), top + S_fireworks::kHighRaise);
}

TEST_F(ParkFireworksTest, TheSoundFollowsThePlatformsDistanceFromTheView) {
    enter();
    S_fireworks* c = cannon(1);
    c->sprayAct();
    // Without a real sound handle the gain checks below would say nothing about the cannon.
    ASSERT_NE(c->_soundEff, zk::kEmptySoundHandle);
    // Far from the platform the sound is silent; at it, full.
    pieceAtScreenX(*platform(), 5000);
    // The platform is moved first and the cannon stepped after it, and the handle is read afresh
    // each time because a new programme may have replaced it.
    c->sprayAct();
    EXPECT_DOUBLE_EQ(zk::sound().gain(c->_soundEff), 0);
    pieceAtScreenX(*platform(), zk::V::w_2());
    c->sprayAct();
    EXPECT_DOUBLE_EQ(zk::sound().gain(c->_soundEff), 1);
}

TEST_F(ParkFireworksTest, ABadSavedStatusReadsAsOff) {
    // One value above the last programme, one below zero and one that is not a number. All must
    // read as 0.
    for (const nlohmann::json& bad : {nlohmann::json(9), nlohmann::json(-1), nlohmann::json("x")}) {
        auto c = zk::create<S_fireworks>({{"status", bad}});
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->_status, 0) << bad;
    }
}

}  // namespace
