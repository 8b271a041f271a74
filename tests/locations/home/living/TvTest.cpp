/*
 * Taps the living-room television and reads back its status, pictures, overlay count and sound
 * events, then drops items on the cabinet to see where they come to rest. The fixture carries the
 * touches and lets time pass, and the nodes' own fields serve as the result. The screen cases
 * depend on timing: a tap too soon after another is dropped, and a new channel shows as an overlay
 * until its fade has ended. Waits must therefore stay on the intended side of both times.
 */
#include <set>

#include "LivingFixture.h"
#include "locations/korvel_home/app/home/node/S_adScreen.h"
#include "locations/korvel_home/app/home/node/S_tvCabinet.h"

namespace {

using korvel_home::S_adScreen;
using korvel_home::S_tvCabinet;

constexpr double kFrame = 1.0 / 60;

class TvTest : public livingtest::LivingTest {
protected:
    S_adScreen* screen() const { return h.as<S_adScreen>("S_adScreen"); }
    S_tvCabinet* cabinet() const { return h.as<S_tvCabinet>("S_tvCabinet"); }
    // A point on the screen clear of the kitchen's display cabinet.
    engine::Vec2 onScreen() const {
        const engine::Rect box = screen()->getWorldBoundingBox();
        return {box.maxX() - 20, box.minY() + 30};
    }
    // A failed ASSERT leaves only this helper: the tap is skipped, but the calling test runs on.
    void tapScreen() {
        ASSERT_EQ(frontAt(onScreen()), screen());
        h.tap(onScreen());
    }
    // The overlays of channels still fading in.
    int overlays() const {
        int n = 0;
        // The z order of 100 is the whole test for an overlay, so any other child placed at 100
        // would be counted too.
        for (const auto& c : screen()->getChildren())
            if (c->getLocalZOrder() == 100) ++n;
        return n;
    }
};

TEST_F(TvTest, TheScreenStepsThroughFourChannelsAndOff) {
    S_adScreen* s = screen();
    // No saved channel: off.
    EXPECT_EQ(s->_status, S_adScreen::kOff);
    EXPECT_EQ(s->_tv->getPictureName(), "home/static/tv/5/1.png");
    EXPECT_TRUE(s->_ignoreDetect);
    EXPECT_EQ(h.layer() ? korvel_home::Main::current()->_tv.lock().get() : nullptr, s);

    // Six taps are one more than the cycle of five, so the last one also shows the step from 5
    // back to 1.
    for (int expected : {1, 2, 3, 4, 5, 1}) {
        tapScreen();
        EXPECT_EQ(s->_status, expected);
        EXPECT_EQ(s->_myInfo->params["status"], expected);
        // The new channel fades in over 0.4 s, then the programme picture takes it over.
        ASSERT_EQ(overlays(), 1);
        h.wait(0.2);
        EXPECT_EQ(overlays(), 1);
        h.wait(0.2 + 2 * kFrame);
        EXPECT_EQ(overlays(), 0);
        const std::string shown = s->_tv->getPictureName();
        if (expected == S_adScreen::kOff) {
            EXPECT_EQ(shown, "home/static/tv/5/1.png");
            h.wait(0.5);
            EXPECT_EQ(s->_tv->getPictureName(), shown);  // a still picture
        } else {
            // Searching backwards from position 0 can match only at the very start, so 0 means
            // that the picture lies in the channel's own folder.
            EXPECT_EQ(shown.rfind("home/static/tv/" + std::to_string(expected) + "/", 0), 0u) << shown;
            EXPECT_NE(shown, S_adScreen::firstPicture(expected));
        }
    }
    EXPECT_EQ(plays(S_adScreen::kSwitchSound), 6);
}

TEST_F(TvTest, TapsCloserThanTheGapSwitchOnce) {
    struct Case {
        double gap;
        int switches;
    };
    // The gap lies between the two waits: after 0.1 s the second tap is dropped, after 0.25 s both
    // count.
    for (const Case c : {Case{0.1, 1}, Case{0.25, 2}}) {
        const int before = screen()->_status;
        tapScreen();
        h.wait(c.gap);
        tapScreen();
        const int after = screen()->_status;
        // Adding 5 keeps the difference from going negative at the wrap: from 5 to 1 is (1 - 5 +
        // 5) % 5 = 1 switch.
        EXPECT_EQ((after - before + 5) % 5, c.switches) << c.gap;
        h.wait(1);
        // The programme picture ends on the latest channel.
        if (after != S_adScreen::kOff) {
            EXPECT_EQ(screen()->_tv->getPictureName().rfind("home/static/tv/" + std::to_string(after) + "/", 0), 0u);
        }
        EXPECT_EQ(overlays(), 0);
    }
}

TEST_F(TvTest, ASavedChannelComesBackPlaying) {
    for (int i = 0; i < 3; ++i) {
        tapScreen();
        h.wait(0.3);
    }
    reload();
    S_adScreen* s = screen();
    EXPECT_EQ(s->_status, 3);
    std::set<std::string> seen;
    // Eighty frames, looked at every second one. The exact set also shows that picture 1 is not
    // part of the running programme.
    for (int i = 0; i < 40; ++i) {
        h.frames(2);
        seen.insert(s->_tv->getPictureName());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"home/static/tv/3/2.png", "home/static/tv/3/3.png", "home/static/tv/3/4.png",
                                            "home/static/tv/3/5.png"}));
}

TEST_F(TvTest, TheSwitchSoundFollowsTheScreensDistanceFromTheView) {
    tapScreen();
    const zk::SoundEvent* area = nullptr;
    // The loop does not stop at a match, so the latest area event of the switch sound is the one
    // checked.
    for (const auto& e : zk::sound().events())
        if (e.type == zk::SoundEventType::Area && e.id == S_adScreen::kSwitchSound) area = &e;
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->area.has_value());
    EXPECT_DOUBLE_EQ(area->area->nearDistance, 1280 / 2 + 200);
    EXPECT_DOUBLE_EQ(area->area->farDistance, 1280 + 600);
    const engine::Vec2 screenInRoot = h.root()->convertToNodeSpace(h.centreOf(*screen()));
    EXPECT_NEAR(area->area->source.x, screenInRoot.x, 1e-6);
    // The listener is the middle of the view, in background units.
    EXPECT_DOUBLE_EQ(zk::sound().soundAreaCenter().x, kViewLeft + 640);
}

TEST_F(TvTest, TheCabinetShelfTakesItemsInItsBand) {
    S_tvCabinet* c = cabinet();
    // On whole units, so that the band's edges are met exactly.
    c->setPosition(2405, 191);
    struct Case {
        engine::Vec2 ref;  // bottom centre of the item's box, cabinet units
        bool taken;
        engine::Vec2 rest;
    };
    // Heights 68 and 133 miss the band. Inside it x is held between 20 and 140 and y is lowered to
    // at most 80, so {300, 75} rests at {140, 75} and {60, 100} at {60, 80}.
    const Case cases[] = {
        {{60, 68}, false, {}},   {{60, 133}, false, {}},  {{60, 100}, true, {60, 80}},
        {{60, 70}, true, {60, 70}}, {{0, 100}, true, {20, 80}}, {{300, 75}, true, {140, 75}},
    };
    for (const Case& k : cases) {
        common::DynamicNode* item = itemAt(*c, k.ref);
        EXPECT_EQ(c->staticJudgeNode(*item, false), k.taken) << k.ref.x << "," << k.ref.y;
        EXPECT_EQ(item->getParent() == c, k.taken);
        if (k.taken) {
            EXPECT_NEAR(restingPoint(*item).x, k.rest.x, 1e-9) << k.ref.x << "," << k.ref.y;
            EXPECT_NEAR(restingPoint(*item).y, k.rest.y, 1e-9) << k.ref.x << "," << k.ref.y;
        }
    }
    EXPECT_FALSE(c->staticJudgeNode(*roleAt(*c, {60, 100}), false));
}

}  // namespace
