/*
 * Exercises the stage's lamps, which are the spotlights, the disco ball and the bulb string, and
 * what they report to the stage. Lamps are switched by direct calls or touches, and the stage's
 * _lightNum, _isFast and _particle show what reached it. A spotlight going off is counted only
 * when its beam has faded, so tests wait before reading the count. Saved lamp states are restored
 * at the show's first wake, which needs the stage near the screen; most tests therefore start with
 * enterAtTheStage(). The bulb string works on the world's darkness mask instead of the rhythm.
 */
#include <memory>
#include <vector>

#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/DanceRabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_caideng.h"
#include "locations/korvel_mermaidpark/app/park/node/S_coloured_lamp.h"
#include "locations/korvel_mermaidpark/app/park/node/S_spotlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkLightsTest : public ParkTest {
protected:
    S_stage* stage() const { return h.as<S_stage>("S_stage"); }
    S_spotlight* spot(int n) const { return h.as<S_spotlight>("S_spotlight", n); }
    S_caideng* ball() const { return h.as<S_caideng>("S_caideng"); }
    S_coloured_lamp* bulbs() const { return h.as<S_coloured_lamp>("S_coloured_lamp"); }
    // Screen x 200 is well inside the range where the show is awake, so the lamps have been
    // restored and are running when the test body begins.
    void enterAtTheStage() {
        enter();
        pieceAtScreenX(*stage(), 200);
    }
    // Reads the saved parameter, not the live field, so a test can tell that a change was also
    // stored. A missing status reads as 0.
    static int statusOf(const common::SceneObject& o) { return o._myInfo->params.value("status", 0); }
    // An empty event for calling the touch handlers directly, without going through the hit test.
    const engine::TouchEvent none{};
};

TEST_F(ParkLightsTest, SpotlightsJoinTheShowAndMirrorTheirBeams) {
    enter();
    S_stage* s = stage();
    int lamps = 0, lit = 0;
    // The disco ball counts as a lamp but starts unlit, which gives 8 lamps with 7 lit. The other
    // three of the 11 members take part in the show without being counted as lamps.
    for (const auto& m : s->members())
        if (m->countsAsLamp()) {
            ++lamps;
            lit += m->isLit() ? 1 : 0;
        }
    EXPECT_EQ(lamps, 8);  // seven spotlights and the disco ball
    EXPECT_EQ(lit, 7);
    EXPECT_EQ(s->members().size(), 2u + 7 + 1 + 1);

    struct Case {
        int n;  // build order of the layout
        int type;
        bool mirrored;
        engine::Vec2 beam;
        bool secondBeam;
    };
    // One mirrored ceiling lamp, one unmirrored and one floor lamp. Mirroring does not just negate
    // the beam's x: the ceiling beam sits at -120 one way and at 170 the other.
    const Case cases[] = {
        {1, S_spotlight::kCeiling, true, {170, -160}, true},
        {4, S_spotlight::kCeiling, false, {-120, -160}, true},
        {7, S_spotlight::kFloor, true, {190, 155}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        S_spotlight* l = spot(c.n);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->_type, c.type);
        // The node itself is fully transparent while its lamp is opaque, so what the player sees
        // is the lamp and not the node's own picture.
        EXPECT_EQ(l->getOpacity(), 0);
        EXPECT_EQ(l->_lamp->getOpacity(), 255);
        EXPECT_EQ(l->_lamp->isFlippedX(), c.mirrored);
        EXPECT_EQ(l->_beam->isFlippedX(), c.mirrored);
        EXPECT_EQ(l->_beam->getPosition(), c.beam);
        // Stops the test on a mismatch, so that the second beam is not dereferenced below when it
        // is null.
        ASSERT_EQ(l->_beam2 != nullptr, c.secondBeam);
        if (c.secondBeam) {
            // The second beam keeps its picture unflipped even on a mirrored lamp; only its
            // position changes sides.
            EXPECT_FALSE(l->_beam2->isFlippedX());
            EXPECT_EQ(l->_beam2->getPosition(), (c.mirrored ? engine::Vec2{220, -230} : engine::Vec2{-170, -230}));
        }
        const engine::Size sz = l->getContentSize();
        // The bracket sits 12 in from the right edge on a ceiling lamp and 10 on a floor lamp, and
        // a mirrored one 20 further left. A mirrored ceiling lamp therefore has it at width - 32.
        const double bracketX = c.type == S_spotlight::kCeiling ? sz.width - 12 : sz.width - 10;
        EXPECT_DOUBLE_EQ(l->_bracket->getPositionX(), bracketX - (c.mirrored ? 20 : 0));
    }
}

TEST_F(ParkLightsTest, ASpotlightSwitchesOffAndOnWithItsSoundsAndSwing) {
    enterAtTheStage();
    S_stage* s = stage();
    // Number 4 is a ceiling lamp, so it has the second beam that is read below.
    S_spotlight* l = spot(4);
    EXPECT_EQ(s->_lightNum, 7);
    h.wait(0.5);
    EXPECT_GE(l->_swingTime, 1.5);
    EXPECT_LE(l->_swingTime, 4.0);
    EXPECT_NE(l->_lamp->getRotation(), 0);  // swinging since the first wake

    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));
    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));  // within the pulse: ignored
    // Both touches returned true, so an ignored touch is still reported as handled; the single
    // sound shows that only the first one switched the lamp.
    EXPECT_EQ(plays(S_spotlight::kOffSound), 1);
    EXPECT_EQ(l->_status, S_spotlight::kOff);
    EXPECT_EQ(statusOf(*l), S_spotlight::kOff);
    // The stage hears of it when the beam has faded.
    EXPECT_EQ(s->_lightNum, 7);
    h.wait(0.2);
    EXPECT_EQ(s->_lightNum, 6);
    EXPECT_FALSE(l->_beam->isVisible());
    EXPECT_FALSE(l->_beam2->isVisible());
    // The swing stops where it is and does not return to the middle, so the angle is kept to
    // compare with later.
    const double stopped = l->_lamp->getRotation();
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(l->_lamp->getRotation(), stopped);

    // Switching on is counted at once, with no wait before the check, whereas switching off was
    // counted only after the fade.
    EXPECT_TRUE(l->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(S_spotlight::kOnSound), 1);
    EXPECT_EQ(s->_lightNum, 7);
    EXPECT_EQ(statusOf(*l), S_spotlight::kOn);
    h.wait(0.3);
    EXPECT_TRUE(l->_beam->isVisible());
    EXPECT_EQ(l->_beam->getOpacity(), 255);
    EXPECT_NE(l->_lamp->getRotation(), stopped);
}

TEST_F(ParkLightsTest, TheFloorLightGoesWithTheLastLampAndComesBackWithTheNext) {
    enterAtTheStage();
    S_stage* s = stage();
    ASSERT_NE(s->_particle, nullptr);
    for (int n = 1; n <= 7; ++n) spot(n)->closeLight();
    // Lets all seven beams fade, since each lamp leaves the count only at the end of its own fade.
    h.wait(0.3);
    EXPECT_EQ(s->_lightNum, 0);
    EXPECT_EQ(s->_particle, nullptr);
    // On the ball openLight is a toggle. The first call takes the count from 0 to 1 and brings the
    // floor light, the second takes both away again, and neither needs a wait.
    ball()->openLight();  // starts spinning
    EXPECT_EQ(s->_lightNum, 1);
    EXPECT_NE(s->_particle, nullptr);
    ball()->openLight();  // stops
    EXPECT_EQ(s->_particle, nullptr);
    spot(3)->openLight();
    EXPECT_NE(s->_particle, nullptr);
}

TEST_F(ParkLightsTest, ANewVisitRestoresEachLampAtTheFirstWakeWithTheCountInStep) {
    enterAtTheStage();
    spot(2)->closeLight();
    spot(5)->closeLight();
    // The ball goes from unlit to spinning, so the expected count is 7 - 2 + 1 = 6.
    ball()->onTouchBegan2(0, 0, none);
    h.wait(0.3);
    EXPECT_EQ(stage()->_lightNum, 6);
    h.leave();
    // With the layouts in memory dropped, the next visit has to rely on what was stored. The sound
    // log is emptied as well, so that the off sounds counted below belong to the new visit.
    common::SavedLayouts::instance().clearMemory();
    zk::sound().clearEvents();
    enter();
    S_stage* s = stage();
    pieceAtScreenX(*s, 3000);  // out of view: nothing restored yet
    EXPECT_EQ(plays(S_spotlight::kOffSound), 0);
    pieceAtScreenX(*s, 200);
    // Restoring a lamp that was left off plays its off sound, so two sounds stand for lamps 2 and
    // 5.
    EXPECT_EQ(plays(S_spotlight::kOffSound), 2);
    // Already right at the wake, before the restored lamps' beams have had time to fade.
    EXPECT_EQ(s->_lightNum, 6);
    EXPECT_EQ(s->_isFast, 1);
    EXPECT_EQ(ball()->_status, S_caideng::kSpinning);
    EXPECT_EQ(ball()->_armature->getCurrentMovement(), "zhuan");
    EXPECT_DOUBLE_EQ(ball()->_armature->getSpeed(), S_caideng::kSpinSpeed);
    h.wait(0.3);
    EXPECT_FALSE(spot(2)->_beam->isVisible());
    EXPECT_TRUE(spot(1)->_beam->isVisible());
}

TEST_F(ParkLightsTest, TheCountMendFollowsTheLampsWhenAVisitEndedDuringAFade) {
    enterAtTheStage();
    spot(1)->closeLight();
    h.frames(2);  // left before the beam faded: the stage still counts 7
    EXPECT_EQ(stage()->_lightNum, 7);
    comeBack();
    pieceAtScreenX(*stage(), 200);
    // The stored count was still 7 although lamp 1 had been switched off. The first wake counts
    // the lamps afresh: 8, less the unlit ball and lamp 1, makes 6.
    EXPECT_EQ(stage()->_lightNum, 6);
    EXPECT_EQ(stage()->_myInfo->params["lightNum"], 6);
}

TEST_F(ParkLightsTest, TheDiscoBallSwitchesTheRhythmAndItselfOncePerTap) {
    enterAtTheStage();
    S_stage* s = stage();
    S_caideng* b = ball();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize().width, S_caideng::kWidth);
    // The light bars are hidden while the ball is off; the tap below has to reveal each of them.
    for (const char* bar : S_caideng::kBars) EXPECT_FALSE(b->_armature->getBone(bar)->isVisible()) << bar;
    EXPECT_TRUE(b->onTouchBegan2(0, 0, none));
    EXPECT_TRUE(b->onTouchBegan2(0, 0, none));  // within 0.2 s
    EXPECT_EQ(plays(S_caideng::kTapSound), 1);
    EXPECT_EQ(s->_isFast, 1);
    EXPECT_EQ(b->_status, S_caideng::kSpinning);
    EXPECT_EQ(statusOf(*b), S_caideng::kSpinning);
    // Seven spotlights and now the ball.
    EXPECT_EQ(s->_lightNum, 8);
    for (const char* bar : S_caideng::kBars) {
        EXPECT_TRUE(b->_armature->getBone(bar)->isVisible()) << bar;
        EXPECT_EQ(b->_armature->getBone(bar)->getOpacity(), S_caideng::kBarOpacity);
    }
    EXPECT_TRUE(b->_armature->isPlaying());
    // Outlasts the 0.2 s in which a further tap is ignored; otherwise the next touch would leave
    // the ball spinning.
    h.wait(0.25);
    EXPECT_TRUE(b->onTouchBegan2(0, 0, none));
    EXPECT_EQ(s->_isFast, 0);
    EXPECT_EQ(b->_status, S_caideng::kOff);
    EXPECT_EQ(s->_lightNum, 7);
    EXPECT_FALSE(b->_armature->isPlaying());
    EXPECT_FALSE(b->_armature->getBone("cd6")->isVisible());
}

TEST_F(ParkLightsTest, TheBulbStringStepsTheDarknessMaskBy15NeverBelow0) {
    enterAtTheStage();
    S_coloured_lamp* l = bulbs();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize().width, S_coloured_lamp::kWidth);
    EXPECT_EQ(l->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    common::WorldRoot* root = h.root();
    ASSERT_NE(root->_mask, nullptr);
    struct Case {
        int maskBefore;
        int status;  // before the tap
        int maskAfter;
    };
    // Switching off darkens the mask by 15 and switching on lightens it by 15, stopping at 0. From
    // 30 it goes to 15, while from 10 it would reach -5 and is held at 0.
    const Case cases[] = {{0, S_coloured_lamp::kOn, 15}, {0, S_coloured_lamp::kOff, 0}, {30, S_coloured_lamp::kOff, 15},
                          {10, S_coloured_lamp::kOff, 0}, {100, S_coloured_lamp::kOn, 115}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maskBefore);
        // lampEvent is a toggle and moves the mask too, so the lamp is brought to its starting
        // state before the mask is set. The other order would spoil maskBefore.
        if (l->_status != c.status) l->lampEvent();
        root->setMaskOpacity(c.maskBefore);
        l->lampEvent();
        EXPECT_EQ(root->maskOpacity(), c.maskAfter);
        // The lamp changes state even when the mask is already at 0 and cannot get lighter.
        EXPECT_NE(l->_status, c.status);
        EXPECT_EQ(statusOf(*l), l->_status);
    }
    EXPECT_GT(plays(S_coloured_lamp::kOnSound), 0);
    EXPECT_GT(plays(S_coloured_lamp::kOffSound), 0);
    // Unlit bulbs show the dark picture and no halo; lit ones rock.
    if (l->_status == S_coloured_lamp::kOn) l->lampEvent();
    EXPECT_EQ(l->_bulbs[0].bulb->getPictureName(), "park/static/lamp/3/0.png");
    EXPECT_FALSE(l->_bulbs[0].halo->isVisible());
    l->lampEvent();
    EXPECT_EQ(l->_bulbs[0].bulb->getPictureName(), "park/static/lamp/3/1.png");
    EXPECT_TRUE(l->_bulbs[0].halo->isVisible());
    h.wait(2);
    EXPECT_NE(l->_bulbs[2].bulb->getRotation(), 0);
    // Without a mask nothing happens.
    root->_mask->removeFromParent(true);
    // The root holds its own reference, so taking the mask off its parent is not enough. Once
    // _mask is null, lampEvent must cope without it and maskOpacity reads 0.
    root->_mask.reset();
    l->lampEvent();
    EXPECT_EQ(root->maskOpacity(), 0);
}

TEST_F(ParkLightsTest, TheShowsSleepPausesTheLampsAndItsWakeResumesThem) {
    enterAtTheStage();
    S_stage* s = stage();
    // Beyond the right-hand limit of 1660, so the show goes to sleep.
    pieceAtScreenX(*s, 1700);
    EXPECT_TRUE(spot(1)->_lamp->isPaused());
    EXPECT_TRUE(bulbs()->_bulbs[0].glow->isPaused());
    EXPECT_TRUE(s->danceRabbit(1)->armature()->isPaused());
    // Compares the angle over half a second, to show that the lamp really stands still and is not
    // merely flagged as paused.
    const double r = spot(1)->_lamp->getRotation();
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(spot(1)->_lamp->getRotation(), r);
    pieceAtScreenX(*s, 200);
    EXPECT_FALSE(spot(1)->_lamp->isPaused());
    EXPECT_FALSE(bulbs()->_bulbs[0].glow->isPaused());
}

// The ball is drawn in the middle of the box that takes its taps; while it spins its light
// bars show and move, and when it stops they go.
TEST_F(ParkLightsTest, TheDiscoBallIsDrawnInItsBoxAndSpinsWithItsLightBars) {
    enterAtTheStage();
    S_caideng* b = ball();
    engine::BonePtr core = b->_armature->getBone("cd_ball");
    ASSERT_NE(core, nullptr) << "the disco ball's skeleton file was not read";
    const engine::Rect box = b->getWorldBoundingBox();
    const engine::Sprite& picture = *core->getDisplay();
    const engine::Vec2 centre =
        picture.convertToWorldSpace({picture.getContentSize().width / 2, picture.getContentSize().height / 2});
    EXPECT_NEAR(centre.x, box.midX(), 1);
    EXPECT_TRUE(box.containsPoint(centre));
    EXPECT_TRUE(b->_armature->hitTest(centre));
    // A point on a light bar, outside the ball, must not be hit while the bar is hidden. The same
    // point on the bar is hit once the ball spins, further down.
    EXPECT_FALSE(b->_armature->hitTest(b->_armature->getBone("cd6")->getDisplay()->convertToWorldSpace({6, 10})));

    // Taps at a screen position, so the hit test takes part, unlike the direct handler calls in
    // the other tests.
    h.tap(centre);
    ASSERT_EQ(b->_status, S_caideng::kSpinning);
    const double turn = core->getPose().rotation;
    const double sweep = b->_armature->getBone("cd_beams")->getPose().rotation;
    h.wait(0.3);
    EXPECT_NE(core->getPose().rotation, turn);
    EXPECT_NE(b->_armature->getBone("cd_beams")->getPose().rotation, sweep);
    EXPECT_TRUE(b->_armature->hitTest(b->_armature->getBone("cd6")->getDisplay()->convertToWorldSpace({6, 10})));
    h.wait(0.3);
    h.tap(centre);
    EXPECT_EQ(b->_status, S_caideng::kOff);
    const double stopped = core->getPose().rotation;
    h.wait(0.3);
    // Compared exactly, because a stopped skeleton must hold its pose and not creep on.
    EXPECT_EQ(core->getPose().rotation, stopped);
    for (const char* bar : S_caideng::kBars) EXPECT_FALSE(b->_armature->getBone(bar)->isVisible()) << bar;
}

}  // namespace
