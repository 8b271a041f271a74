/*
 * Follows the park's switch between day and night along its timeline. A tap on the sun starts dusk
 * and then night, a tap on the moon brings the day back, and the tests step the clock to just
 * before or after a stage and read visibility, opacity, sounds and touch locks. The night flag is
 * a global, so a test can also set it before entering and get the night look at once. Radio setups
 * are likewise chosen before the park is entered.
 */
#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/S_dustbin.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"

namespace {

using korvel_mermaidpark::Main;
using korvel_mermaidpark::S_moon;
using korvel_mermaidpark::S_sun;
using parktest::ParkTest;

class ParkDayNightTest : public ParkTest {
protected:
    // The raw pointer outlives the temporary lock only because the park owns the piece, so it must
    // not be kept across a leave.
    S_sun* sun() const { return main()->_sun.lock().get(); }
    S_moon* moon() const { return main()->_moon.lock().get(); }
    // Only the first entry of the list stands for dusk here, and the list must not be empty.
    engine::Node* dusk() const { return main()->_duskBgNode.front().lock().get(); }
    engine::Node* night() const { return main()->_skyNight.get(); }
    engine::Node* dayCloud() const { return main()->_dayBgNode.front().lock().get(); }
    // A tap on the body as a child taps it.
    void tap(engine::Node& body) { h.tap(test::Harness::centreOf(body)); }
    static bool isNight() { return zk::Globals::instance().IS_KORVEL_NIGHT; }
};

TEST_F(ParkDayNightTest, TheSunsTapTurnsDuskThenNightAndTheMoonComesUp) {
    useTestRadio();
    enter();
    // Calls made while entering are dropped, so the list below holds just what the tap caused.
    radio()->calls.clear();
    tap(*sun());
    EXPECT_TRUE(isNight());
    EXPECT_EQ(radio()->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(plays("sfx26109063"), 1);
    // Dusk starts at 0.1 s.
    h.wait(0.08);
    // The clock stands at 0.08 s here and at 0.13 s after the next wait, one on each side of the
    // start of dusk.
    EXPECT_FALSE(dusk()->isVisible());
    h.wait(0.05);
    EXPECT_TRUE(dusk()->isVisible());
    EXPECT_TRUE(main()->_duskMask->isVisible());
    EXPECT_FALSE(night()->isVisible());
    // Night starts at 0.6 s.
    h.wait(0.5);
    // The waits add up to 0.63 s, just past the start of night.
    EXPECT_TRUE(night()->isVisible());
    EXPECT_TRUE(h.root()->_mask->isVisible());
    EXPECT_EQ(plays("sfx26109065"), 1);
    // A second tap on the sun while it glides does nothing.
    sun()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays("sfx26109063"), 1);
    // By 1.6 s every fade has ended.
    h.wait(1.0);
    EXPECT_EQ(night()->getOpacity(), 255);
    EXPECT_FALSE(dayCloud()->isVisible());
    // Dusk fades out by opacity and stays visible, so its opacity of 0 is what hides it.
    EXPECT_TRUE(dusk()->isVisible());
    EXPECT_EQ(dusk()->getOpacity(), 0);
    EXPECT_EQ(main()->_duskMask->getOpacity(), Main::kDuskOpacity);
    EXPECT_EQ(sun()->getLocalZOrder(), S_sun::kBehindSkyZ);
    // The moon takes taps from 2 s on.
    EXPECT_TRUE(moon()->_isTouch);
    h.wait(0.45);
    EXPECT_FALSE(moon()->_isTouch);
    EXPECT_FALSE(moon()->_ignoreTouch);
    EXPECT_EQ(moon()->getPosition(), moon()->_enterPos);
}

TEST_F(ParkDayNightTest, TheMoonsTapBringsTheDayBackAndKeepsTheInsectsSoundHeld) {
    enter();
    tap(*sun());
    // The moon refuses taps until 2 s after the sun's tap, so a shorter wait would make the tap
    // below do nothing.
    h.wait(2.5);
    const zk::SoundHandle insects = main()->_sfx26109065.value();
    EXPECT_NEAR(zk::sound().volume(insects), 1, 1e-6);
    tap(*moon());
    EXPECT_FALSE(isNight());
    EXPECT_EQ(plays("sfx26109064"), 1);
    h.wait(1.1);
    EXPECT_EQ(dayCloud()->getOpacity(), 255);
    EXPECT_TRUE(dayCloud()->isVisible());
    for (const auto& w : main()->_nightBgNode) EXPECT_FALSE(w.lock()->isVisible());
    EXPECT_TRUE(dusk()->isVisible());
    EXPECT_EQ(dusk()->getOpacity(), 0);
    EXPECT_FALSE(main()->_duskMask->isVisible());
    EXPECT_FALSE(h.root()->_mask->isVisible());
    // The sound is silenced but keeps running, which is why the second night can raise the same
    // handle without another play.
    EXPECT_EQ(zk::sound().volume(insects), 0);
    EXPECT_TRUE(zk::sound().isPlaying(insects));
    // The sun is back in the sky with its beams, tappable 2 s after the moon's tap.
    h.wait(1.0);
    // The waits since the moon's tap add up to 2.1 s, so the sun's lock has just ended.
    EXPECT_FALSE(sun()->_isTouch);
    EXPECT_NE(sun()->_shine, nullptr);
    EXPECT_EQ(sun()->getPosition(), sun()->_enterPos);
    // A second night fades the same insects up again without a new play.
    tap(*sun());
    h.wait(2);
    EXPECT_EQ(plays("sfx26109065"), 1);
    EXPECT_NEAR(zk::sound().volume(insects), 1, 1e-6);
}

TEST_F(ParkDayNightTest, TheDarknessMaskShowsAtTheOpacityItWasLeftAt) {
    enter();
    // The opacity is set before the first night. Showing and hiding the mask must leave this 45 as
    // it is.
    h.root()->setMaskOpacity(45);
    tap(*sun());
    h.wait(2.5);
    EXPECT_TRUE(h.root()->_mask->isVisible());
    EXPECT_EQ(h.root()->maskOpacity(), 45);
    tap(*moon());
    h.wait(1);
    EXPECT_FALSE(h.root()->_mask->isVisible());
    EXPECT_EQ(h.root()->maskOpacity(), 45);
}

TEST_F(ParkDayNightTest, EnteringAtNightShowsTheNightLookWithoutDusk) {
    // The flag has to be set before entering, because the pieces choose their look on entry.
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    enter();
    h.wait(1.1);
    EXPECT_EQ(night()->getOpacity(), 255);
    EXPECT_FALSE(main()->_duskMask->isVisible());
    EXPECT_FALSE(dayCloud()->isVisible());
    // The sun is parked below the horizon and takes no taps; the moon does.
    EXPECT_EQ(sun()->getPosition(), sun()->_leavePos);
    EXPECT_TRUE(sun()->_ignoreTouch);
    EXPECT_EQ(sun()->_shine, nullptr);
    EXPECT_FALSE(moon()->_isTouch);
    EXPECT_EQ(moon()->getPosition(), moon()->_enterPos);
    // The night-aware pieces joined in their entry hooks and show their night looks.
    auto* bin = h.as<korvel_mermaidpark::S_dustbin>("S_dustbin");
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(bin->_mask_n->isVisible());
    EXPECT_EQ(bin->_mask_n->getOpacity(), korvel_mermaidpark::S_dustbin::kNightOpacity);
    for (int n = 1; auto* g = h.as<korvel_mermaidpark::S_grass1>("S_grass1", n); ++n)
        if (g->_nightNode) {
            EXPECT_EQ(g->_nightNode->getOpacity(), 255) << g->_tag;
        }
    EXPECT_EQ(plays("sfx26109065"), 1);
}

// A night-aware piece that notes the order in which it was told.
class Witness : public common::StaticNode {
public:
    void night() override { log->push_back("night " + std::to_string(id)); }
    void daytime() override { log->push_back("day " + std::to_string(id)); }
    // Not owned. It must be set before the witness is told anything, since both overrides write
    // through it.
    std::vector<std::string>* log = nullptr;
    int id = 0;
};

TEST_F(ParkDayNightTest, TheNightListIsToldInJoiningOrder) {
    enter();
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Witness>> witnesses;
    // The park's own pieces are taken out so that only the witnesses are told.
    main()->_night_S_node.clear();
    // The ids are deliberately out of order: a list sorted by id would give 1, 2, 3 and fail the
    // comparison below.
    for (int id : {3, 1, 2}) {
        auto w = std::make_shared<Witness>();
        w->log = &log;
        w->id = id;
        witnesses.push_back(w);
        main()->_night_S_node.push_back(w);
    }
    main()->nightEffect();
    main()->daytimeEffect();
    EXPECT_EQ(log, (std::vector<std::string>{"night 3", "night 1", "night 2", "day 3", "day 1", "day 2"}));
}

TEST_F(ParkDayNightTest, TheSwitchGoesOnWithoutARadio) {
    withoutRadio();
    enter();
    ASSERT_EQ(main()->radio(), nullptr);
    tap(*sun());
    h.wait(2.5);
    EXPECT_TRUE(isNight());
    tap(*moon());
    h.wait(2.5);
    EXPECT_FALSE(isNight());
    // Both switches must also leave the harness's error list empty, not merely change the flag.
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
