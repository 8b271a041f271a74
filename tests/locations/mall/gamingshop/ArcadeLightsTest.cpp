/*
 * Taps the arcade's neon signs, tubes, carpet and spotlight by calling their handlers directly,
 * then reads states, visibility and the sound log. A neon light is in state 1 when lit and 2 when
 * dark, and a tap that comes while it is still switching does not change the state, so the tests
 * wait between taps that are meant to count. The sound log is global and is cleared just before
 * the step whose sounds are counted. What lasts over a visit differs: a tube keeps its state, the
 * carpet starts bright again.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/node/S_carpet.h"
#include "locations/korvel_mall/app/gamingshop/node/S_light_board.h"
#include "locations/korvel_mall/app/gamingshop/node/S_light_board2.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightpipe.h"
#include "locations/korvel_mall/app/gamingshop/node/S_spotlight.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::NeonLight;
using korvel_mall::gamingshop::S_carpet;
using korvel_mall::gamingshop::S_light_board;
using korvel_mall::gamingshop::S_light_board2;
using korvel_mall::gamingshop::S_lightpipe;
using korvel_mall::gamingshop::S_spotlight;

class ArcadeLightsTest : public ArcadeTest {
protected:
    // The base goes first: it resets the globals and seeds the characters before the scene is
    // built. It does not clear the sound log, so sounds of the entry stay in it until a test
    // resets it.
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
    }
    static engine::Vec2 worldOf(const engine::Node& n, engine::Vec2 p) { return n.convertToWorldSpace(p); }
    // The plain picture's position is in its parent's units, so the parent does the conversion.
    static engine::Vec2 centreIn(const NeonLight& l) {
        return l._plain->getParent()->convertToWorldSpace(l._plain->getPosition());
    }
    // Both are needed, since a light can be dark by opacity alone, as the figure's is while its
    // dots run.
    static bool litShown(const NeonLight& l) { return l._lightNode->isVisible() && l._lightNode->getOpacity() > 0; }
    // Goes by _ignoreShow and not by number, so the tests don't depend on which of the two tubes
    // is hidden. Null if neither fits.
    S_lightpipe* visibleTube() const {
        for (int n = 1; n <= 2; ++n)
            if (auto* t = h.as<S_lightpipe>("S_lightpipe", n); t && !t->_ignoreShow) return t;
        return nullptr;
    }
    S_lightpipe* hiddenTube() const {
        for (int n = 1; n <= 2; ++n)
            if (auto* t = h.as<S_lightpipe>("S_lightpipe", n); t && t->_ignoreShow) return t;
        return nullptr;
    }
};

TEST_F(ArcadeLightsTest, APartOfTheFirstSignSwitchesWithItsEffectAndIgnoresTapsWhileSwitching) {
    auto* sign = h.as<S_light_board>("S_light_board");
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->_star.size(), 4u);
    NeonLight& bar = *sign->_star[0];
    // Part ids don't follow the places in _star: the first part has id 2.
    EXPECT_EQ(bar._id, 2);
    const engine::Vec2 at = centreIn(bar);

    zk::sound().reset();
    ASSERT_TRUE(sign->onTouchBegan2(at.x, at.y, {}));
    EXPECT_EQ(bar._state, 2);
    EXPECT_TRUE(bar._isPlaying);
    // The switch's effect, then the tap's effect of the new state.
    EXPECT_EQ(plays(NeonLight::kOffSound), 2);
    h.wait(0.2);
    // A tap during the switch only plays the present state's effect.
    sign->onTouchBegan2(at.x, at.y, {});
    // Still 2 although tapped again; the third sound is the ignored tap's own.
    EXPECT_EQ(bar._state, 2);
    EXPECT_EQ(plays(NeonLight::kOffSound), 3);
    // Together 0.6 s after the first tap, when the switch is over and the next tap counts again.
    h.wait(0.4);
    EXPECT_FALSE(bar._isPlaying);
    EXPECT_FALSE(bar._lightNode->isVisible());

    sign->onTouchBegan2(at.x, at.y, {});
    EXPECT_EQ(bar._state, 1);
    EXPECT_EQ(plays(NeonLight::kOnSound), 2);
    // The flicker: shown, hidden 0.05 s later, shown again 0.1 s after that.
    h.wait(0.08);
    // 0.08 s after the tap lies between the hiding at 0.05 s and the second showing at 0.15 s.
    EXPECT_FALSE(bar._lightNode->isVisible());
    h.wait(0.12);
    // Now 0.2 s after the tap, past the last step of the flicker.
    EXPECT_TRUE(litShown(bar));
    EXPECT_FALSE(bar._isPlaying);
}

TEST_F(ArcadeLightsTest, ATapOnTheFirstSignsBodyHandsEveryPartTheBodysStateFirst) {
    auto* sign = h.as<S_light_board>("S_light_board");
    ASSERT_NE(sign, nullptr);
    // The layout gives this sign no picture; the body tap needs one under the finger.
    sign->setPicture("gamingshop/background/1/neon/test_plate.png");
    // The points tapped below are given in the sign's own units, so its box is set to the known
    // size.
    sign->setContentSize({S_light_board::kWidth, S_light_board::kHeight});
    NeonLight& bar = *sign->_star[0];
    engine::Vec2 at = centreIn(bar);
    sign->onTouchBegan2(at.x, at.y, {});
    h.wait(1);
    // The uneven start that the test needs: one part dark, the body and so its state still lit.
    ASSERT_EQ(bar._state, 2);
    ASSERT_EQ(sign->_body->_state, 1);

    // Off the parts, on the picture: everything goes dark, the dark bar too.
    const engine::Vec2 plate = worldOf(*sign, {20, 50});
    // Makes sure that no part lies under the point, so that the tap goes to the body.
    ASSERT_EQ(sign->partAt(plate.x, plate.y), nullptr);
    ASSERT_TRUE(sign->onTouchBegan2(plate.x, plate.y, {}));
    // If each part simply flipped its own state, the dark bar would come on here. Given the body's
    // state 1 first and then switched, it ends at 2 like the rest.
    for (const auto& part : sign->_star) EXPECT_EQ(part->_state, 2) << "part " << part->_id;
    EXPECT_EQ(sign->_body->_state, 2);
    h.wait(1);
    for (const auto& part : sign->_star) EXPECT_FALSE(litShown(*part)) << "part " << part->_id;
    EXPECT_FALSE(litShown(*sign->_body));

    // Off the parts on a clear pixel: nothing changes.
    const engine::Vec2 clear = worldOf(*sign, {180, 400});
    ASSERT_EQ(sign->partAt(clear.x, clear.y), nullptr);
    // Cleared here so that the sum of 0 below speaks for this tap alone.
    zk::sound().reset();
    sign->onTouchBegan2(clear.x, clear.y, {});
    EXPECT_EQ(sign->_body->_state, 2);
    EXPECT_EQ(plays(NeonLight::kOnSound) + plays(NeonLight::kOffSound), 0);
}

TEST_F(ArcadeLightsTest, TheFiguresFirstTapRemovesItsDotsForTheVisitAndTheSecondLightsIt) {
    auto* sign = h.as<S_light_board>("S_light_board");
    ASSERT_NE(sign, nullptr);
    NeonLight& figure = *sign->_pacMan;
    // The figure is one object reached in two ways, as _pacMan and as the last part, so taps on
    // the sign find it like any other part.
    ASSERT_EQ(sign->_star.back().get(), &figure);
    ASSERT_EQ(figure._items.size(), 4u);
    // Held weakly so that the test doesn't keep the dot alive; after the tap it may be freed or
    // just taken off its parent, and the check below accepts both.
    std::weak_ptr<engine::Sprite> dot = figure._items[3];
    // The dots run: 1_5 flashes on the first step.
    h.wait(0.15);
    EXPECT_GT(dot.lock()->getOpacity(), 0);
    EXPECT_EQ(figure._lightNode->getOpacity(), 0);

    const engine::Vec2 at = centreIn(figure);
    sign->onTouchBegan2(at.x, at.y, {});
    EXPECT_EQ(figure._state, 2);
    EXPECT_TRUE(figure._items.empty());
    EXPECT_TRUE(!dot.lock() || !dot.lock()->getParent());
    // Lets the switch end, or the second tap would not change the state.
    h.wait(1);
    sign->onTouchBegan2(at.x, at.y, {});
    EXPECT_EQ(figure._state, 1);
    h.wait(0.5);
    EXPECT_TRUE(litShown(figure));
    EXPECT_EQ(figure._lightNode->getOpacity(), 255);
    // Lit again, the figure shows its full light and the dots don't come back.
    EXPECT_TRUE(figure._items.empty());
}

TEST_F(ArcadeLightsTest, TheSecondSignRegistersScrollsOffItsPartsAndItsGlowFollowsTheLastSwitch) {
    auto* sign = h.as<S_light_board2>("S_light_board2");
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(main(), nullptr);
    // The main layer must hold this very sign, the link through which it can be reached as
    // _lightBoard2.
    EXPECT_EQ(main()->_lightBoard2.lock().get(), sign);
    auto* glow = dynamic_cast<engine::ParticleSystem*>(sign->_particle.get());
    ASSERT_NE(glow, nullptr);

    const engine::Vec2 off = worldOf(*sign, {400, 20});
    ASSERT_EQ(sign->partAt(off.x, off.y), nullptr);
    EXPECT_TRUE(sign->onTouchBegan2(off.x, off.y, {}));
    // Set by a tap off the parts and cleared by a tap on one, as the check after the next tap
    // shows.
    EXPECT_TRUE(sign->_touchContent);

    NeonLight& main1 = *sign->_star[0];
    NeonLight& arrow = *sign->_star[1];
    const engine::Vec2 a = centreIn(main1);
    sign->onTouchBegan2(a.x, a.y, {});
    EXPECT_FALSE(sign->_touchContent);
    EXPECT_EQ(main1._state, 2);
    EXPECT_FALSE(glow->isActive());
    // Another part coming on restarts the glow, though the first part is still dark.
    const engine::Vec2 b = centreIn(arrow);
    sign->onTouchBegan2(b.x, b.y, {});
    // The arrow went dark with the tap before; without this wait the next tap would be ignored and
    // the arrow would not come on.
    h.wait(1);
    sign->onTouchBegan2(b.x, b.y, {});
    EXPECT_EQ(arrow._state, 1);
    EXPECT_TRUE(glow->isActive());
    // With this part dark and the glow running, the glow can't depend on all parts being lit.
    EXPECT_EQ(main1._state, 2);
}

TEST_F(ArcadeLightsTest, ATubeKeepsItsStateOverVisitsAndShowsItWithTheSwitchEffectAtEntry) {
    S_lightpipe* tube = visibleTube();
    ASSERT_NE(tube, nullptr);
    // The tube plays its switch at entry as well, and a tap before its end would be lost.
    h.wait(1);
    EXPECT_EQ(tube->_light->_state, 1);
    EXPECT_TRUE(litShown(*tube->_light));
    EXPECT_EQ(tube->getContentSize().width, S_lightpipe::kWidth);

    ASSERT_TRUE(tube->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(tube->_light->_state, 2);
    // The state is written to the tube's params along with the light.
    EXPECT_EQ((*tube->param("state")), 2);
    // A tap while it switches is ignored.
    tube->onTouchBegan2(0, 0, {});
    EXPECT_EQ(tube->_light->_state, 2);
    h.wait(1);

    h.leave();
    // Cleared between leaving and entering, so that what is counted below was played by the entry.
    zk::sound().reset();
    h.enter("gamingshop");
    tube = visibleTube();
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->_light->_state, 2);
    // One sound, where a tap on the first sign gives two: the entry plays the switch's effect
    // without a tap's.
    EXPECT_EQ(plays(NeonLight::kOffSound), 1);
    EXPECT_EQ(plays(NeonLight::kOnSound), 0);
    h.wait(1);
    EXPECT_FALSE(litShown(*tube->_light));

    // Lit again, it stays lit on the next visit and flickers on at entry.
    tube->onTouchBegan2(0, 0, {});
    h.wait(1);
    h.leave();
    zk::sound().reset();
    h.enter("gamingshop");
    // The earlier pointer belonged to the scene that was left, so the tube is looked up again.
    tube = visibleTube();
    EXPECT_EQ(tube->_light->_state, 1);
    EXPECT_EQ(plays(NeonLight::kOnSound), 1);
}

TEST_F(ArcadeLightsTest, TheHiddenTubeTakesNoTapsAndPutsWhatItGetsOntoTheLightGrid) {
    S_lightpipe* tube = hiddenTube();
    ASSERT_NE(tube, nullptr);
    // The two flags are separate: the hidden tube refuses touches but must still be found by
    // things that are dropped.
    EXPECT_TRUE(tube->_ignoreTouch);
    EXPECT_FALSE(tube->_ignoreDetect);
    EXPECT_EQ(tube->getContentSize().width, S_lightpipe::kHiddenWidth);
    EXPECT_EQ(tube->getContentSize().height, S_lightpipe::kHiddenHeight);
    EXPECT_FALSE(tube->onTouchBegan2(0, 0, {}));
    auto grid = main()->_lightGrid.lock();
    ASSERT_NE(grid, nullptr);

    common::DynamicNode* item = itemAt(*tube, {75, 200});
    // Taken in world units before the drop, because the item's own position changes its meaning
    // with the new parent.
    const double worldX = h.centreOf(*item).x;
    ASSERT_TRUE(tube->staticJudgeNode(*item));
    h.wait(1);
    EXPECT_EQ(item->getParent(), grid.get());
    // Handed to the grid, the item must not jump sideways; only x is compared.
    EXPECT_NEAR(h.centreOf(*item).x, worldX, 1);
}

TEST_F(ArcadeLightsTest, TheCarpetSwitchesItsPictureWithItsSoundsAndIsBrightAtEveryEntry) {
    auto* carpet = h.as<S_carpet>("S_carpet");
    ASSERT_NE(carpet, nullptr);
    EXPECT_TRUE(carpet->_isBright);
    EXPECT_EQ(carpet->getPictureName(), S_carpet::picture(true));
    // The glow is a sprite on the world root beside the carpet, not its child, so it is found by
    // picture and depth.
    bool glow = false;
    for (const auto& c : h.root()->getChildren())
        if (auto s = std::dynamic_pointer_cast<engine::Sprite>(c))
            glow |= s->getPictureName() == "gamingshop/static/carpet/light.png" &&
                    s->getLocalZOrder() == S_carpet::kGlowDepth;
    EXPECT_TRUE(glow);

    zk::sound().reset();
    carpet->changeTouchState();
    EXPECT_FALSE(carpet->_isBright);
    EXPECT_EQ(carpet->getPictureName(), S_carpet::picture(false));
    EXPECT_EQ(plays(S_carpet::kDarkSound), 1);
    carpet->changeTouchState();
    EXPECT_EQ(carpet->getPictureName(), S_carpet::picture(true));
    EXPECT_EQ(plays(S_carpet::kBrightSound), 1);

    // The third switch leaves the carpet dark on purpose: bright on the next visit then shows that
    // its state was not kept.
    carpet->changeTouchState();
    h.leave();
    h.enter("gamingshop");
    carpet = h.as<S_carpet>("S_carpet");
    EXPECT_TRUE(carpet->_isBright);
    EXPECT_EQ(carpet->getPictureName(), S_carpet::picture(true));
}

TEST_F(ArcadeLightsTest, TheSpotlightSwingsBetweenItsTwoAnglesAndATapSwitchesItsBeam) {
    auto* spot = h.as<S_spotlight>("S_spotlight");
    ASSERT_NE(spot, nullptr);
    // The swing time differs between lamps, so it is read from this one and the waits are built on
    // it.
    const double t = spot->_swingTime;
    EXPECT_GE(t, 1.5 - 1e-9);
    EXPECT_LE(t, 4 + 1e-9);
    ASSERT_NE(spot->_light, nullptr);
    ASSERT_NE(spot->_bulb, nullptr);
    h.wait(t);
    // One swing ends at -1.5 degrees for each second it takes: with t = 2 that is -3, and over the
    // allowed 1.5 to 4 s it runs from -2.25 to -6. The next swing takes t again and ends at 5. The
    // half degree leaves room for frame steps.
    EXPECT_NEAR(spot->getRotation(), -1.5 * t, 0.5);
    h.wait(t);
    EXPECT_NEAR(spot->getRotation(), 5, 0.5);

    spot->onTouchBegan2(0, 0, {});
    EXPECT_FALSE(spot->_light->isVisible());
    spot->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(spot->_light->isVisible());

    auto rec = common::Record::make("S_spotlight", {{"position", {0, 0}}, {"isFlipX", true}});
    auto flipped = std::dynamic_pointer_cast<S_spotlight>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(flipped, nullptr);
    // Beam and bulb are each flipped as sprites, and the beam also gets its own x for the flipped
    // lamp.
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(flipped->_light)->isFlippedX());
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(flipped->_bulb)->isFlippedX());
    EXPECT_EQ(flipped->_light->getPositionX(), S_spotlight::kFlipLightX);
}

}  // namespace
