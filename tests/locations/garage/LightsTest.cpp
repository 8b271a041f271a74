/*
 * Checks the garage's lights and the breaker that puts them out for a moment. LightsTest enters
 * the garage and lets it run 0.2 s before each test, and its tests tap pieces through tapPiece.
 * Results are read from the light's own state, from the status in its record and from the timed
 * log of sound events. The tests that leave and enter again use GarageTest directly and check what
 * the records restore.
 */
#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/nodes/LayerColor.h"
#include "locations/korvel_garage/app/garage/node/S_light.h"
#include "locations/korvel_garage/app/garage/node/S_light_tube.h"
#include "locations/korvel_garage/app/garage/node/S_spotlight.h"
#include "locations/korvel_garage/app/garage/node/S_switch.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::GarageLight;
using korvel_garage::S_light;
using korvel_garage::S_light_tube;
using korvel_garage::S_spotlight;
using korvel_garage::S_switch;

// The time of every play of an effect, since the clock's start.
std::vector<double> playTimes(const std::string& id) {
    // The log runs on until clearEvents() is called, so a count taken from this result includes
    // plays from earlier in the test.
    std::vector<double> out;
    for (const auto& e : zk::sound().events())
        if (e.id == id && e.type == zk::SoundEventType::Play) out.push_back(e.time);
    return out;
}

// A record without a status key reads as 1. During a breaker cycle this can differ from isOn(),
// because the record keeps what the next visit restores.
int recordedStatus(const common::SceneObject& o) { return o._myInfo->params.value("status", 1); }

class LightsTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    // Scrolls the hall so that a world x is in view, then taps the piece.
    void tapPiece(const engine::Node& piece) {
        // Taking the root's x from the piece's world x leaves an offset that scrolling does not
        // change. With the root at -500 and the piece at 1900, the offset is 2400, the target is
        // -2000 and the piece's origin lands at 400. The scroll range clamps the target, so a
        // piece near either end can land elsewhere.
        h.root()->scrollTo(-(piece.convertToWorldSpace({0, 0}).x - h.root()->getPositionX()) + 400, 0);
        h.frames(1);
        // Read after the scroll, which moves the centre on the screen.
        engine::Vec2 p = test::Harness::centreOf(piece);
        p.y = std::min(p.y, 700.0);
        h.tap(p);
    }
};

TEST_F(LightsTest, EveryLightJoinsTheBreakersListInBuildOrder) {
    // The entries are weak pointers: the list keeps no light alive, and lock() gives null once a
    // light has gone.
    const auto& list = main()->_switchNode;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].lock().get(), h.object("S_light"));
    std::vector<std::string> types;
    for (const auto& w : list) types.push_back(w.lock()->typeName());
    EXPECT_EQ(types, (std::vector<std::string>{"S_light", "S_light_tube", "S_light_tube", "S_spotlight", "S_spotlight"}));
    auto* wall = h.as<S_light>("S_light");
    EXPECT_EQ(wall->getContentSize(), (engine::Size{115, 500}));
    EXPECT_EQ(h.as<S_light_tube>("S_light_tube")->getContentSize(), (engine::Size{60, 229.5}));
}

TEST_F(LightsTest, TheBreakersCycleTurnsOffOnlyTheLightsThatWereOnAndTakesNoTaps) {
    auto* wall = h.as<S_light>("S_light");
    auto* tube = h.as<S_light_tube>("S_light_tube");
    auto* breaker = h.as<S_switch>("S_switch");
    engine::Node* mask = h.root()->_mask.get();
    ASSERT_NE(mask, nullptr);
    const double darkness = mask->getOpacity();
    // With one light off beforehand, the cycle meets both cases: the wall light it must restore
    // and the tube it must leave alone.
    tube->closeLight();
    ASSERT_FALSE(tube->isOn());
    tapPiece(*breaker);
    const double t0 = zk::sound().time();
    ASSERT_EQ(playTimes(S_switch::kPullSound).size(), 1u);
    EXPECT_FALSE(wall->isOn());
    // The flag marks a light that the breaker itself put out, so the tube, already off, does not
    // get it.
    EXPECT_TRUE(wall->_isSwitch);
    EXPECT_FALSE(tube->_isSwitch);
    // Left now, the wall light would be saved on: only the breaker holds it off.
    EXPECT_EQ(recordedStatus(*wall), GarageLight::kOn);
    EXPECT_EQ(recordedStatus(*tube), GarageLight::kOff);
    h.wait(0.3);
    EXPECT_NEAR(mask->getOpacity(), S_switch::kDark, 1);
    // Taps on the breaker and on the lights do nothing while the hall is dark.
    tapPiece(*breaker);
    tapPiece(*wall);
    EXPECT_EQ(playTimes(S_switch::kPullSound).size(), 1u);
    EXPECT_FALSE(wall->isOn());
    EXPECT_EQ(playTimes("sfx26102052").size(), 0u);
    // The taps above use up frames, so the wait is worked out from the clock. If 0.4 s have passed
    // since t0, it waits 1.05 s and stops at 1.45 s, just before the lights return at about 1.5 s.
    h.wait(1.5 - (zk::sound().time() - t0) - 0.05);
    EXPECT_FALSE(wall->isOn()) << "the lights come back only after the flicker";
    h.wait(0.1);
    const auto back = playTimes(S_switch::kBackSound);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0] - t0, 1.1, 0.05);
    EXPECT_TRUE(wall->isOn());
    EXPECT_FALSE(tube->isOn()) << "a light that was off stays off";
    EXPECT_EQ(recordedStatus(*tube), GarageLight::kOff);
    EXPECT_DOUBLE_EQ(mask->getOpacity(), darkness);
    EXPECT_TRUE(breaker->_isTouch);
    // Ready again.
    tapPiece(*breaker);
    EXPECT_EQ(playTimes(S_switch::kPullSound).size(), 2u);
}

TEST_F(LightsTest, TheFlickerIsHeldAtFullDarkness) {
    engine::Node* mask = h.root()->_mask.get();
    // Starting close to 255 leaves little room, so a flicker that went above the starting darkness
    // without a cap would show here.
    mask->setOpacity(230);
    auto* breaker = h.as<S_switch>("S_switch");
    tapPiece(*breaker);
    double highest = 0;
    // At 60 frames a second, 100 frames last about 1.67 s, which outlasts the cycle of about 1.5
    // s.
    for (int f = 0; f < 100; ++f) {
        h.frames(1);
        highest = std::max(highest, static_cast<double>(mask->getOpacity()));
    }
    EXPECT_LE(highest, 255);
    EXPECT_DOUBLE_EQ(mask->getOpacity(), 230);
}

TEST_F(LightsTest, ATapTogglesALightOnceWhileItsFeedbackRuns) {
    auto* wall = h.as<S_light>("S_light");
    tapPiece(*wall);
    tapPiece(*wall);
    EXPECT_FALSE(wall->isOn());
    EXPECT_EQ(recordedStatus(*wall), GarageLight::kOff);
    EXPECT_EQ(playTimes("sfx26102052").size(), 1u);
    // Long enough for the feedback of the first tap to end, after which the light takes taps
    // again.
    h.wait(0.35);
    tapPiece(*wall);
    EXPECT_TRUE(wall->isOn());
    EXPECT_EQ(playTimes("sfx26102052").size(), 2u);
}

TEST_F(LightsTest, ASpotlightSwitchesWithItsSoundsAndStopsSwayingWhenOff) {
    auto* spot = h.as<S_spotlight>("S_spotlight");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->_isFlipX);
    EXPECT_GE(spot->_swayTime, 1.5);
    EXPECT_LE(spot->_swayTime, 4.0);
    EXPECT_GT(spot->_lamp->getNumberOfRunningActions(), 0u);
    tapPiece(*spot);
    EXPECT_FALSE(spot->isOn());
    EXPECT_EQ(playTimes(S_spotlight::kOffSound).size(), 1u);
    EXPECT_EQ(spot->_lamp->getNumberOfRunningActions(), 0u);
    // The lamp must stop at whatever angle it had reached, so the angle is compared exactly half a
    // second later.
    const double angle = spot->_lamp->getRotation();
    h.wait(0.5);
    EXPECT_EQ(spot->_lamp->getRotation(), angle);
    EXPECT_FALSE(spot->_light->isVisible());
    tapPiece(*spot);
    EXPECT_TRUE(spot->isOn());
    EXPECT_EQ(playTimes(S_spotlight::kOnSound).size(), 1u);
    EXPECT_TRUE(spot->_light->isVisible());
}

TEST_F(GarageTest, ASpotlightSavedOffIsBuiltOnThenSwitchedOffWithItsSound) {
    h.enter("Garage");
    auto* spot = h.as<S_spotlight>("S_spotlight", 2);
    spot->closeLight();
    h.leave();
    // Drops the sounds of the first visit, closeLight() included, so the counts below belong to
    // the rebuild alone.
    zk::sound().clearEvents();
    h.enter("Garage");
    spot = h.as<S_spotlight>("S_spotlight", 2);
    h.wait(S_spotlight::kBeamFade + 0.05);
    EXPECT_FALSE(spot->isOn());
    EXPECT_EQ(playTimes(S_spotlight::kOffSound).size(), 1u);
    EXPECT_EQ(playTimes(S_spotlight::kOnSound).size(), 0u);
    EXPECT_FALSE(spot->_light->isVisible());
    EXPECT_TRUE(h.as<S_spotlight>("S_spotlight", 1)->isOn());
}

}  // namespace

namespace {

using garagetest::GarageTest;
using korvel_garage::GarageLight;
using korvel_garage::S_light;
using korvel_garage::S_light_tube;
using korvel_garage::S_switch;

TEST_F(GarageTest, LightsComeBackAsTheChildLeftThemEvenWhenLeftDuringABreakerCycle) {
    h.enter("Garage");
    h.wait(0.2);
    h.as<S_light_tube>("S_light_tube", 2)->closeLight();
    // Starts the cycle without a tap. Leaving 0.5 s later falls inside the dark part, when the
    // wall light is off but its record still says on.
    h.as<S_switch>("S_switch")->handleEvent();
    h.wait(0.5);
    ASSERT_FALSE(h.as<S_light>("S_light")->isOn());
    h.leave();
    h.enter("Garage");
    EXPECT_TRUE(h.as<S_light>("S_light")->isOn()) << "only the breaker had switched it off";
    EXPECT_TRUE(h.as<S_light_tube>("S_light_tube", 1)->isOn());
    auto* tube = h.as<S_light_tube>("S_light_tube", 2);
    EXPECT_FALSE(tube->isOn());
    ASSERT_EQ(tube->_lightTab.size(), 2u);
    for (const auto& t : tube->_lightTab) EXPECT_EQ(t->getPictureName(), "garage/static/light_tube/1_1.png");
}

}  // namespace
