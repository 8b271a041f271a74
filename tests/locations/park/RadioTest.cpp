/*
 * Drives the park's radio and compares what is heard with the state on the node and in its saved
 * record. Sound is read from the music table of main as channel volumes, which tells a silent
 * radio from one on another channel. Except for the bad-value test, a test enters the park,
 * fetches the radio, then acts on it directly or through main. A channel is heard only while the
 * radio is on and no song runs.
 */
#include <cmath>

#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"

namespace {

using korvel_mermaidpark::Main;
using korvel_mermaidpark::S_radio;
using parktest::ParkTest;

class ParkRadioTest : public ParkTest {
protected:
    S_radio* radio() const { return h.as<S_radio>("S_radio"); }
    // The volume of each of the four channels, after their fades have ended.
    std::vector<double> volumes() {
        h.wait(0.6);
        std::vector<double> v;
        // Rounding to two decimals allows an exact comparison of vectors: a fade that stops at
        // 0.998 counts as 1.
        for (zk::SoundHandle c : main()->_musicTable) v.push_back(std::round(zk::sound().volume(c) * 100) / 100);
        return v;
    }
    static std::vector<double> only(int channel) {
        std::vector<double> v(4, 0);
        // Channels count from 1, so only(1) gives {1, 0, 0, 0}. The argument must lie between 1
        // and 4, as 0 would become a huge unsigned index.
        v[static_cast<std::size_t>(channel - 1)] = 1;
        return v;
    }
    // An absent key gives a null value, which equals no number, so a missing entry fails the
    // comparison instead of throwing.
    nlohmann::json saved(const char* key) const { return radio()->_myInfo->params.value(key, nlohmann::json()); }
};

TEST_F(ParkRadioTest, AnOnRadioPlaysTheDayChannelAndATapSwitchesItOffAndOn) {
    enter();
    S_radio* r = radio();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(main()->radio(), static_cast<korvel_mermaidpark::RadioControl*>(r));
    ASSERT_EQ(main()->_musicTable.size(), 4u);
    EXPECT_EQ(volumes(), only(1));
    EXPECT_TRUE(r->_soundAct);

    r->onTouchBegan2(0, 0, {});
    EXPECT_EQ(r->_status, S_radio::kOff);
    EXPECT_EQ(saved("status"), S_radio::kOff);
    EXPECT_EQ(volumes(), std::vector<double>(4, 0));
    EXPECT_FALSE(r->_soundAct);
    EXPECT_DOUBLE_EQ(r->getScaleX(), r->_size);
    EXPECT_DOUBLE_EQ(r->getScaleY(), r->_size);

    r->onTouchBegan2(0, 0, {});
    EXPECT_EQ(r->_status, S_radio::kOn);
    EXPECT_EQ(saved("status"), S_radio::kOn);
    EXPECT_EQ(volumes(), only(1));
}

TEST_F(ParkRadioTest, DancingDrawsADjChannelOnceAndTheLastDancerBringsTheDayBack) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        enter();
        S_radio* r = radio();
        if (!on) r->stopSound();
        r->playDj();
        const int dj = r->_soundIndex;
        EXPECT_GE(dj, S_radio::kFirstDj);
        EXPECT_LE(dj, S_radio::kLastDj);
        EXPECT_EQ(saved("soundIndex"), dj);
        EXPECT_EQ(volumes(), on ? only(dj) : std::vector<double>(4, 0));
        // A second dancer keeps the channel drawn.
        for (int i = 0; i < 20; ++i) r->playDj();
        EXPECT_EQ(r->_soundIndex, dj);
        if (!on) {
            // Switched on later, the radio plays the channel drawn while it was off.
            r->openSound();
            EXPECT_EQ(volumes(), only(dj));
            r->stopSound();
        }
        r->stopDj();
        EXPECT_EQ(r->_soundIndex, S_radio::kDayChannel);
        EXPECT_EQ(saved("soundIndex"), S_radio::kDayChannel);
        EXPECT_EQ(volumes(), on ? only(1) : std::vector<double>(4, 0));
        // With the day channel already back, one more stopDj() must change nothing.
        r->stopDj();
        EXPECT_EQ(r->_soundIndex, S_radio::kDayChannel);
        h.leave();
    }
}

TEST_F(ParkRadioTest, ASongKeepsTheChannelDownUntilItEnds) {
    enter();
    S_radio* r = radio();
    auto* role = roleAt(*h.root(), {600, 100}, "child");
    ASSERT_NE(role, nullptr);
    main()->playSing(*role);
    EXPECT_TRUE(r->_isSing);
    EXPECT_EQ(volumes(), std::vector<double>(4, 0));
    // Switching the radio off and on during the song keeps it silent, as does a DJ draw.
    r->stopSound();
    // The order matters: the radio ends switched on, so the end of the song can bring sound back.
    // The draw then moves the channel while nothing is heard, and that new channel must come up
    // afterwards.
    r->openSound();
    r->playDj();
    const int dj = r->_soundIndex;
    EXPECT_EQ(volumes(), std::vector<double>(4, 0));
    main()->stopSing();
    EXPECT_FALSE(r->_isSing);
    EXPECT_EQ(volumes(), only(dj));
}

TEST_F(ParkRadioTest, DayAndNightLeaveTheChannelAndStatusAlone) {
    enter();
    S_radio* r = radio();
    // A DJ channel is drawn first, so a change of day or night that fell back to the day channel
    // would show.
    r->playDj();
    const int dj = r->_soundIndex;
    main()->toNight();
    EXPECT_EQ(volumes(), only(dj));
    main()->toDay();
    EXPECT_EQ(volumes(), only(dj));
    EXPECT_EQ(r->_status, S_radio::kOn);
    EXPECT_EQ(r->_soundIndex, dj);
}

TEST_F(ParkRadioTest, StatusAndChannelLastFromVisitToVisit) {
    enter();
    radio()->playDj();
    radio()->stopSound();
    comeBack();
    S_radio* r = radio();
    EXPECT_EQ(r->_status, S_radio::kOff);
    EXPECT_EQ(volumes(), std::vector<double>(4, 0));
    // Nobody dances on the stage, so the stage's build brought the day channel back.
    EXPECT_EQ(r->_soundIndex, S_radio::kDayChannel);
    EXPECT_EQ(saved("soundIndex"), S_radio::kDayChannel);
    r->openSound();
    comeBack();
    EXPECT_EQ(radio()->_status, S_radio::kOn);
    EXPECT_EQ(volumes(), only(1));
}

TEST_F(ParkRadioTest, BadSavedValuesFallBackToAnOnRadioOnTheDayChannel) {
    // The values cover a number too high, a wrong type and a negative number. Each goes into both
    // fields, so neither may throw or be taken over.
    for (const nlohmann::json& bad : {nlohmann::json(7), nlohmann::json("x"), nlohmann::json(-1)}) {
        auto rec = common::Record::make("S_radio", {{"position", {100, 100}}, {"status", bad}, {"soundIndex", bad}});
        auto node = std::make_shared<S_radio>();
        // The node is built by hand outside a scene, so the fallback must already hold when ctor()
        // returns.
        node->ctor(rec->params);
        EXPECT_EQ(node->_status, S_radio::kOn);
        EXPECT_EQ(node->_soundIndex, S_radio::kDayChannel);
    }
}

TEST_F(ParkRadioTest, ANodeDroppedOnTheRadioIsPutDownInFrontOfIt) {
    enter();
    S_radio* r = radio();
    auto* item = dropAt(*r, {20, 60}, {30, 30});
    // Taken in world units before the drop is judged, since the item may change parent and
    // position. The drop may move it up or down but must keep this x.
    const double x = item->getParent()->convertToWorldSpace(item->getPosition()).x;
    ASSERT_TRUE(r->staticJudgeNode(*item));
    h.wait(1);
    EXPECT_EQ(item->_judgeNode.lock().get(), r);
    const engine::Rect box = item->getWorldBoundingBox();
    const double radioY = r->getParent()->convertToWorldSpace(r->getPosition()).y;
    EXPECT_NEAR(box.midX(), x, 1e-6);
    EXPECT_NEAR(box.minY(), radioY - S_radio::kDropBelow, 1e-6);
}

}  // namespace
