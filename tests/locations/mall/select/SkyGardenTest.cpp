/*
 * Checks the sky garden's records, its change between day and night, and the speaker that plays
 * along with it. A tap on the sun or the moon flips the shared night flag; the floor then fades
 * the main layer's night, dusk and mask pictures, the two bodies trade places and the speaker
 * changes its track. Tests advance the hub's clock and compare opacity, position and sound events
 * at set times after a tap. The night flag and the speaker's switch outlast a visit, so the order
 * of setting, leaving and entering matters.
 */
#include <functional>

#include "HubFixture.h"
#include "common/records/Params.h"
#include "zk/store/Store.h"
#include "locations/korvel_mall/app/select/Configs.h"
#include "locations/korvel_mall/app/select/floor/Floor4.h"
#include "locations/korvel_mall/app/select/node/S_box.h"
#include "locations/korvel_mall/app/select/node/S_moon.h"
#include "locations/korvel_mall/app/select/node/S_sun.h"

namespace {

using common::RecordPtr;
using hubtest::HubTest;
using korvel_mall::Floor4;
using korvel_mall::S_box;
using korvel_mall::S_moon;
using korvel_mall::S_sun;

// Counts the records at every level: each one adds itself and whatever lies below it. A record
// with two children, one of which has a child, gives 4.
std::size_t countAll(const std::vector<RecordPtr>& list) {
    std::size_t n = 0;
    for (const auto& r : list) n += 1 + countAll(r->child);
    return n;
}
// An empty list has depth 0, so a record without children counts as 1 and each level of nesting
// adds one.
std::size_t depth(const std::vector<RecordPtr>& list) {
    std::size_t d = 0;
    for (const auto& r : list) d = std::max(d, 1 + depth(r->child));
    return d;
}
// Searches a record's children before its next sibling and returns the first match, or null. The
// pointer is borrowed, so the list must outlive it.
const common::Record* find(const std::vector<RecordPtr>& list, const std::string& node) {
    for (const auto& r : list) {
        if (r->node == node) return r.get();
        if (const common::Record* c = find(r->child, node)) return c;
    }
    return nullptr;
}

// The accessors look their piece up at each call, so they stay right after a test leaves and
// enters again.
class SkyGardenTest : public HubTest {
protected:
    // Null when the floor now built is not a Floor4.
    Floor4* floor() const { return dynamic_cast<Floor4*>(main()->floorBuilder()); }
    S_sun* sun() { return h.as<S_sun>("S_sun"); }
    S_moon* moon() { return h.as<S_moon>("S_moon"); }
    S_box* box() { return h.as<S_box>("S_box"); }
    static void tap(common::StaticNode& n) { n.onTouchBegan2(0, 0, engine::TouchEvent{}); }
    // The first member of a main-layer list.
    static engine::Node* first(const std::vector<std::weak_ptr<engine::Node>>& list) {
        // Null for an empty list and for a member that is gone. The raw pointer holds no ownership
        // and is good while the scene keeps the node.
        return list.empty() ? nullptr : list.front().lock().get();
    }
    engine::Node* nightSky() const { return first(main()->_nightBgNode); }
    engine::Node* duskSky() const { return first(main()->_duskBgNode); }
    engine::Node* mask() const { return first(main()->_nightMask); }
    engine::Node* tint() const { return floor()->_duskMask.get(); }
    // Visible at that opacity (within one frame's fade step), or hidden.
    static void expectLook(const engine::Node* n, bool visible, int opacity, const std::string& what) {
        // A fatal failure ends this helper alone; the calling test goes on with its next check.
        ASSERT_NE(n, nullptr) << what;
        EXPECT_EQ(n->isVisible(), visible) << what;
        // Opacity is compared for visible nodes alone, so the 0 passed along with hidden ones is
        // not checked.
        if (visible) {
            EXPECT_NEAR(n->getOpacity(), opacity, 6) << what;
        }
    }
    // Counts starts since the last clearEvents, not what is sounding now.
    int musicPlays(const std::string& id) const {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.id == id) ++n;
        return n;
    }
};

TEST_F(SkyGardenTest, TheSkyGardenTableAndItsTwinHoldTheirRecords) {
    // top counts the outermost records, all includes the nested ones; a record moved into another
    // changes the first and leaves the second.
    struct Case {
        bool christmas;
        std::size_t top;
        std::size_t all;
        double deskX;
    };
    for (const Case c : {Case{false, 58, 134, 1820}, Case{true, 63, 149, 1793}}) {
        auto t = korvel_mall::Configs::table(4, c.christmas);
        EXPECT_EQ(t.size(), c.top);
        EXPECT_EQ(countAll(t), c.all);
        // The café cabinet, a cutting board, three stacked pizza bases and their fruit.
        EXPECT_EQ(depth(t), 6u);
        const common::Record* desk = find(t, "S_desk4");
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->params["position"][0].get<double>(), c.deskX);
        // Looked for below the desk alone, so a speaker placed elsewhere in the table would not
        // do.
        ASSERT_NE(find(desk->child, "S_box"), nullptr);
        EXPECT_EQ(find(t, "S_sun")->params["z"], -10000);
        EXPECT_EQ(find(t, "S_tree_pink")->child.front()->node, "D_tree_bird");
    }
}

TEST_F(SkyGardenTest, ADayEntryShowsTheDayAndTheSunUp) {
    enterHub(4);
    ASSERT_NE(floor(), nullptr);
    ASSERT_EQ(main()->_nightBgNode.size(), 11u);  // sky, three clouds, four lawn pictures, two stars, overlay
    ASSERT_EQ(main()->_duskBgNode.size(), 4u);
    for (const auto& w : main()->_nightBgNode) expectLook(w.lock().get(), false, 0, "night picture");
    for (const auto& w : main()->_duskBgNode) expectLook(w.lock().get(), false, 0, "dusk picture");
    for (const auto& w : main()->_nightMask) expectLook(w.lock().get(), false, 0, "mask");
    expectLook(tint(), false, 0, "tint");
    EXPECT_EQ(sun()->getPosition(), sun()->_enterPos);
    // Despite its name, the flag being set means that taps are ignored: the sun is up and free,
    // the moon below is locked until night.
    EXPECT_FALSE(sun()->_isTouch);
    EXPECT_NE(sun()->_shine, nullptr);
    EXPECT_EQ(moon()->getPosition(), engine::Vec2(2777, 236));
    // The moon's cloud waits 200 to the right of its place and 250 below it.
    EXPECT_EQ(moon()->_cloud->getPosition(), moon()->_cloudEnterPos + engine::Vec2(200, -250));
    EXPECT_TRUE(moon()->_isTouch);
    EXPECT_EQ(main()->getFloorEdgePos().size(), 13u);
    EXPECT_EQ(main()->_right, 250);
}

TEST_F(SkyGardenTest, ASwitchToNightAndBackFollowsItsTimeLine) {
    enterHub(4);
    h.wait(1);
    // Two rounds: a second switch starts from the same fixed opacities as the first.
    for (int round = 0; round < 2; ++round) {
        zk::sound().clearEvents();
        tap(*sun());
        EXPECT_TRUE(zk::Globals::instance().IS_KORVEL_NIGHT);
        EXPECT_EQ(plays(Floor4::kToNightSound), 1);
        struct Row {
            double at;  // seconds since the tap
            // A function and not a node, so the picture is looked up at the moment of the check.
            std::function<engine::Node*()> member;
            bool visible;
            int opacity;
            const char* what;
        };
        // Rows must stay in time order, because the loop waits for the difference to the row
        // before. Dusk comes in first, night fades in over it, and dusk goes last. At the end the
        // dusk sky is still visible at opacity 0, whereas the tint is hidden.
        const std::vector<Row> night = {
            {0.6, [&] { return duskSky(); }, true, 127, "dusk sky halfway in"},
            {0.6, [&] { return tint(); }, true, 10, "tint halfway up"},
            {1.1, [&] { return tint(); }, true, 20, "tint at its top"},
            {1.6, [&] { return nightSky(); }, true, 127, "night sky halfway in"},
            {1.6, [&] { return duskSky(); }, true, 255, "dusk sky before it fades out"},
            {1.7, [&] { return tint(); }, false, 0, "tint gone"},
            {2.2, [&] { return nightSky(); }, true, 255, "night sky"},
            {2.2, [&] { return mask(); }, true, 255, "mask"},
            {2.2, [&] { return duskSky(); }, true, 0, "dusk sky faded"},
        };
        double t = 0;
        for (const Row& r : night) {
            h.wait(r.at - t);
            t = r.at;
            expectLook(r.member(), r.visible, r.opacity, r.what);
        }
        tap(*moon());
        EXPECT_FALSE(zk::Globals::instance().IS_KORVEL_NIGHT);
        EXPECT_EQ(plays(Floor4::kToDaySound), 1);
        // Times count from the moon's tap. The way back skips the dusk sky, which stays at 0, and
        // uses the tint as a short flash instead.
        const std::vector<Row> day = {
            {0.25, [&] { return tint(); }, true, 10, "warm flash rising"},
            {0.5, [&] { return tint(); }, true, 20, "warm flash at its top"},
            {0.6, [&] { return duskSky(); }, true, 0, "dusk sky untouched"},
            {0.8, [&] { return nightSky(); }, false, 0, "night sky gone"},
            {0.8, [&] { return mask(); }, false, 0, "mask gone"},
            {1.1, [&] { return tint(); }, false, 0, "flash over"},
        };
        t = 0;
        for (const Row& r : day) {
            h.wait(r.at - t);
            t = r.at;
            expectLook(r.member(), r.visible, r.opacity, r.what);
        }
        // Brings the time since the moon's tap to 1.1 + 1.5 = 2.6 s, so that the sun is free again
        // for the second round.
        h.wait(1.5);
    }
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SkyGardenTest, ANightEntryShowsTheNightAtOnceAndFadesTheMasksIn) {
    // Has to be set before entering, since the floor chooses its first look while it is built.
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    enterHub(4);
    for (const auto& w : main()->_nightBgNode) expectLook(w.lock().get(), true, 255, "night picture");
    for (const auto& w : main()->_duskBgNode) expectLook(w.lock().get(), false, 0, "dusk picture");
    expectLook(tint(), false, 0, "tint");
    // Unlike the night pictures, which are at 255 from the start, the masks are still fading in
    // here.
    EXPECT_LT(mask()->getOpacity(), 200);
    h.wait(1.1);
    expectLook(mask(), true, 255, "mask");
    EXPECT_EQ(sun()->getPosition(), sun()->_enterPos + engine::Vec2(200, -250));
    EXPECT_TRUE(sun()->_isTouch);
    EXPECT_FALSE(moon()->_isTouch);
    EXPECT_EQ(moon()->getPosition(), moon()->_enterPos);
    EXPECT_EQ(moon()->_lightPoint.size(), 6u);
}

TEST_F(SkyGardenTest, TheNightMasksStepWithinTheirBounds) {
    enterHub(4);
    Floor4* f = floor();
    struct Case {
        int start;
        bool add;
        int expected;
    };
    // Steps are 50 and stop at the ends: 230 + 50 gives 255 and not 280, 30 - 50 gives 0.
    for (const Case c : {Case{255, true, 255}, Case{255, false, 205}, Case{30, false, 0}, Case{0, false, 0},
                         Case{230, true, 255}, Case{0, true, 50}}) {
        f->_nightMaskValue = c.start;
        c.add ? f->nightMaskAdd() : f->nightMaskSub();
        EXPECT_EQ(f->_nightMaskValue, c.expected) << c.start << (c.add ? " +" : " -");
        // By day the hidden masks take the value; it shows at the next night.
        EXPECT_EQ(mask()->getOpacity(), c.expected);
        EXPECT_FALSE(mask()->isVisible());
    }
    // The switch must fade the masks in to the stored value, not to full opacity.
    f->_nightMaskValue = 155;
    tap(*sun());
    h.wait(2.2);
    EXPECT_NEAR(mask()->getOpacity(), 155, 1);
}

TEST_F(SkyGardenTest, TheSunAndTheMoonLockWhileTheyMoveAndRiseWithNewLights) {
    enterHub(4);
    h.wait(1);
    const engine::Vec2 sunSky = sun()->_enterPos;
    tap(*sun());
    EXPECT_EQ(sun()->_shine, nullptr);
    EXPECT_EQ(zk::Analytics::instance().entries().size() >= 3, true);
    h.wait(1.55);
    // A sun that sets ends 180 to the left and 180 down, a different place from the one it has
    // when the floor is built at night.
    EXPECT_NEAR(sun()->getPosition().x, sunSky.x - 180, 0.5);
    EXPECT_NEAR(sun()->getPosition().y, sunSky.y - 180, 0.5);
    EXPECT_EQ(sun()->getLocalZOrder(), S_sun::kHiddenZ);
    // Both bodies are locked until the moon has settled.
    tap(*moon());
    // Still night: the tap came 1.55 s into the switch and was ignored, although the moon already
    // stood in its place.
    EXPECT_TRUE(zk::Globals::instance().IS_KORVEL_NIGHT);
    EXPECT_EQ(moon()->getPosition(), moon()->_enterPos);
    h.wait(0.5);
    EXPECT_FALSE(moon()->_isTouch);
    ASSERT_EQ(moon()->_lightPoint.size(), 6u);
    // A copy, because the moon empties its own list at the next accepted tap.
    const auto firstPoints = moon()->_lightPoint;
    // The rise rewrote the moon's record with its place in the sky.
    EXPECT_EQ(common::Params::point(moon()->_myInfo->params, "position", {}), moon()->_enterPos);
    tap(*moon());
    EXPECT_TRUE(moon()->_lightPoint.empty());
    // The same 2.05 s that the moon needed; after it the sun is back in its place with a new shine
    // and takes taps again.
    h.wait(2.05);
    ASSERT_NE(sun()->_shine, nullptr);
    EXPECT_EQ(sun()->getPosition(), sunSky);
    EXPECT_EQ(sun()->getLocalZOrder(), S_sun::kSkyZ);
    tap(*sun());
    h.wait(2.05);
    ASSERT_EQ(moon()->_lightPoint.size(), 6u);
    for (const auto& p : moon()->_lightPoint)
        for (const auto& old : firstPoints) EXPECT_NE(p, old);
    // The old points faded out and are gone.
    for (const auto& old : firstPoints) EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(SkyGardenTest, TheSpeakerPlaysTheTrackOfTheTimeOfDay) {
    struct Case {
        bool night;
        bool christmas;
        bool on;
        const char* track;
        bool insects;
    };
    // The Christmas track replaces both the day and the night one, while the insects depend on the
    // night alone. With the speaker off neither music nor insects may start.
    for (const Case c : {Case{false, false, true, "005", false}, Case{true, false, true, "009", true},
                         Case{false, true, true, "02022", false}, Case{true, true, true, "02022", true},
                         Case{false, false, false, "", false}, Case{true, false, false, "", false}}) {
        // Each case starts from a fresh store: no speaker saved off yet.
        h.enter("Park");
        common::SavedLayouts::instance().clearMemory();
        zk::ST().close();
        zk::Globals::reset();
        // Date and night flag come after the reset and before the entry, which reads both.
        common::Tool::setDate(2026, c.christmas ? 12 : 6, c.christmas ? 24 : 1);
        zk::Globals::instance().IS_KORVEL_NIGHT = c.night;
        enterHub(4);
        if (!c.on) {
            // Switched off and then visited again, so the silence has to come from the saved state
            // and not from the call itself.
            box()->contorSound(false);
            h.leave();
            enterHub(4);
        }
        // Cleared after the entry: the speaker opens with a delay, so its first start still falls
        // into the 0.6 s that follow.
        zk::sound().clearEvents();
        h.wait(0.6);
        const std::string label = std::string(c.night ? "night" : "day") + (c.christmas ? " christmas" : "") + (c.on ? " on" : " off");
        // All three tracks are counted, so a wrong one playing beside the right one fails too.
        for (const char* id : {"005", "009", "02022"})
            EXPECT_EQ(musicPlays(id), std::string(id) == c.track ? 1 : 0) << label << " " << id;
        EXPECT_EQ(musicPlays(S_box::kInsects), c.insects ? 1 : 0) << label;
        EXPECT_EQ(box()->_isOpen, c.on) << label;
        EXPECT_EQ(box()->_particles.size(), c.on ? 3u : 0u) << label;
    }
}

TEST_F(SkyGardenTest, TheSpeakerStartsItsTrackAgainEachPeriodAndFollowsTheSwitch) {
    enterHub(4);
    h.wait(0.6);
    zk::sound().clearEvents();
    // Kept to tell the old play from the one that replaces it a period later.
    const zk::SoundHandle first = box()->_music;
    const double period = zk::sound().bgmDuration(S_box::kDayPeriod);
    // The track is already running, so one period and a little more holds exactly one new start.
    h.wait(period + 0.05);
    EXPECT_EQ(musicPlays("005"), 1);
    // The new start replaces the old play.
    EXPECT_FALSE(zk::sound().isPlaying(first));
    EXPECT_TRUE(zk::sound().isPlaying(box()->_music));
    // The switch: taps are ignored for 2 s, the night track comes 1 s after it.
    zk::sound().clearEvents();
    tap(*sun());
    h.wait(0.5);
    tap(*box());
    h.wait(0.3);
    // 0.8 s after the switch: the tap at 0.5 s was ignored and the night track is not due yet.
    EXPECT_TRUE(box()->_isOpen);
    EXPECT_EQ(musicPlays("009"), 0);
    h.wait(0.3);
    EXPECT_EQ(musicPlays("009"), 1);
    EXPECT_EQ(musicPlays(S_box::kInsects), 1);
    // Off by night: the insects fade out with the speaker.
    h.wait(1.0);
    // Comes 2.1 s after the switch, just past the lock, so this tap counts.
    tap(*box());
    h.wait(1.3);
    EXPECT_FALSE(box()->_isOpen);
    // The insects' handle is still kept at volume 0; the stop itself is checked after leaving.
    EXPECT_NEAR(zk::sound().volume(box()->_sfx26109065), 0, 0.02);
    // Leaving stops them for good.
    const zk::SoundHandle insects = box()->_sfx26109065;
    h.leave();
    EXPECT_FALSE(zk::sound().isPlaying(insects));
}

TEST_F(SkyGardenTest, TheSpeakerTurnedOffStaysOffOnTheNextVisitEvenBeforeItsDelayedOpening) {
    enterHub(4);
    // A tap in the first 0.5 s turns it off before it has opened.
    tap(*box());
    h.wait(0.3);
    EXPECT_FALSE(box()->_isOpen);
    // Now 0.8 s after the entry, past the moment of the delayed opening, which must not undo the
    // tap.
    h.wait(0.5);
    EXPECT_FALSE(box()->_isOpen);
    EXPECT_TRUE(box()->_particles.empty());
    h.leave();
    // Cleared before the entry this time, so a start during the build would be counted as well.
    zk::sound().clearEvents();
    enterHub(4);
    h.wait(0.6);
    EXPECT_FALSE(box()->_isOpen);
    EXPECT_EQ(musicPlays("005"), 0);
    // A switch leaves it silent but still locks its taps.
    tap(*sun());
    tap(*box());
    // The tap right after the switch was ignored; 2.1 s takes the test past the lock, and the next
    // tap opens the speaker.
    h.wait(2.1);
    EXPECT_FALSE(box()->_isOpen);
    EXPECT_EQ(musicPlays("009"), 0);
    tap(*box());
    h.wait(0.3);
    EXPECT_TRUE(box()->_isOpen);
    // The switch is kept in both directions: turned on again, the speaker opens by itself at the
    // next visit.
    h.leave();
    enterHub(4);
    h.wait(0.6);
    EXPECT_TRUE(box()->_isOpen);
}

TEST_F(SkyGardenTest, ANightSetOnTheRoofReachesTheLowerFloors) {
    enterHub(4);
    h.wait(1);
    tap(*sun());
    // Lets the switch run to its end before the floor is left.
    h.wait(2.2);
    h.leave();
    enterHub(2);
    EXPECT_TRUE(zk::Globals::instance().IS_KORVEL_NIGHT);
    // The window is recognised by its picture's name among the root's direct children; one match
    // is enough.
    bool nightWindow = false;
    for (const auto& c : h.root()->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getPictureName().find("2_night") != std::string::npos)
            nightWindow = true;
    EXPECT_TRUE(nightWindow);
}

}  // namespace
