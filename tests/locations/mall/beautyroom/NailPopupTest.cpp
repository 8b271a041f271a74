/*
 * Plays the beauty room's nail popup by simulated touch and checks what the finger, the cells and
 * the sounds show afterwards. The fixture enters the room and opens the popup; a test then chooses
 * a finger, presses a tab and taps or drags a cell of that tab's bar. Results are read from the
 * popup's and finger's own fields, from the polish picture's pixels and from counts of started
 * sounds. Time moves through the harness, so checks of landings, flights and pulses depend on the
 * waits before them.
 */
#include <cmath>
#include <functional>

#include "SalonFixture.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/beautyroom/popup/P_slideBar.h"

namespace {

using salontest::Finger;
using salontest::ItemNail;
using salontest::PopupNail;

class NailPopupTest : public salontest::SalonTest {
protected:
    // The base set-up has to run before the room is entered. A popup that fails to open is a fatal
    // failure here, so gtest skips the test body and popup is not dereferenced as null.
    void SetUp() override {
        SalonTest::SetUp();
        h.enter("beautyroom");
        popup = openNail();
        ASSERT_NE(popup, nullptr);
    }
    // Chooses finger i, counted from 1. A null result is reported without ending the test, because
    // gtest's ASSERT macros need a function returning void.
    Finger* up(int i = 1) {
        Finger* f = chooseFinger(*popup, i);
        EXPECT_NE(f, nullptr);
        return f;
    }
    engine::Vec2 cellAt(int tool, int id) { return centre(*cell(*popup, tool, id)->_content); }
    // Drags a cell's copy out of its bar and lets it go at the point.
    void dropCell(int tool, int id, engine::Vec2 at) {
        // The tab is pressed first and cellAt evaluated after it, so the drag starts where the
        // cell stands with its bar open.
        pressTab(*popup, tool);
        h.drag(cellAt(tool, id), at, 12);
    }
    void pressHandButton() { h.tap(centre(*popup->_handButton)); }
    // The polish painted at a point of the nail, in nail units from its middle.
    static int polishAlpha(const Finger& f, engine::Vec2 local) {
        const engine::RenderTexture* picture = f.polishPicture();
        const double w = picture->pixelsWide(), hgt = picture->pixelsHigh();
        // Shifts the origin from the middle to a corner and turns y over, as the picture's rows
        // count downwards. For a picture of 120 x 150, the point (0, 65) is read at x = 60, row
        // 150 - (65 + 75) = 10, near the top.
        return picture->texture()->alphaAt(local.x + w / 2, hgt - (local.y + hgt / 2));
    }
    // Samples the middle of one pixel in each 4 x 4 block and stops at the first hit. A speck that
    // falls between the samples goes unseen, so this suits brush strokes, not single pixels.
    static bool anyPolish(const Finger& f) {
        const engine::RenderTexture* picture = f.polishPicture();
        for (int y = 0; y < picture->pixelsHigh(); y += 4)
            for (int x = 0; x < picture->pixelsWide(); x += 4)
                if (picture->texture()->alphaAt(x + 0.5, y + 0.5) > 0) return true;
        return false;
    }

    PopupNail* popup = nullptr;
};

TEST_F(NailPopupTest, TheGuideWaitsForTabs124ThenPulsesTwiceEvery3_6sWithACirclingSparkle) {
    up(1);
    // Tab 3 counts from the finger's entry.
    EXPECT_TRUE(popup->_usedItem[2]);
    // _usedItem counts from zero, so tab 3 is entry 2. With it already marked, tabs 1 and 2 still
    // leave tab 4 missing and the guide must not start.
    for (int tool : {1, 2}) {
        pressTab(*popup, tool);
        EXPECT_FALSE(popup->_handGuideAct) << "after tab " << tool;
    }
    pressTab(*popup, 4);
    ASSERT_TRUE(popup->_handGuideAct);
    engine::Node& button = *popup->_handButton;
    // Pulses: a rise above 1.15 counts once; 7.2 s hold two rounds of two.
    int pulses = 0;
    bool high = false;
    engine::Vec2 sparkleAtStart;
    // Negative until the sparkle first appears; then the frame number from which its turn is
    // timed.
    double sparkleStart = -1;
    for (int frame = 0; frame < 7.2 * 60; ++frame) {
        h.frames(1);
        const bool now = button.getScaleX() > 1.15;
        if (now && !high) ++pulses;
        high = now;
        if (frame == 2.6 * 60) {
            EXPECT_FALSE(popup->_handParticle) << "no sparkle before the first pulse";
        }
        if (popup->_handParticle && sparkleStart < 0) {
            sparkleStart = frame;
            sparkleAtStart = popup->_handParticle->getPosition();
        }
        // At 60 frames a second, 15 frames are a quarter turn, so the sparkle must be well away
        // from where it began; 45 frames later it has to be back there.
        if (sparkleStart >= 0 && frame == sparkleStart + 15) {
            EXPECT_GT(popup->_handParticle->getPosition().distance(sparkleAtStart), 10);
        }
        if (sparkleStart >= 0 && frame == sparkleStart + 60) {
            EXPECT_LT(popup->_handParticle->getPosition().distance(sparkleAtStart), 1e-6) << "one turn a second";
        }
    }
    EXPECT_EQ(pulses, 4);
    ASSERT_GE(sparkleStart, 0);
    const double r = button.getContentSize().width / 2;
    // The position is in the button's own units, with (r, r) as its middle. For a button 100 wide,
    // r is 50 and the sparkle circles at 55, just outside the edge.
    EXPECT_NEAR(popup->_handParticle->getPosition().distance({r, r}), 1.1 * r, 1e-6);

    // Back to the hand: the guide stops, and the next finger needs tabs 1, 2 and 4 again.
    pressHandButton();
    // Gives the finger time to go back to the hand before the next one is chosen.
    h.wait(1);
    EXPECT_FALSE(popup->_handGuideAct);
    EXPECT_FALSE(popup->_handParticle);
    up(3);
    pressTab(*popup, 1);
    pressTab(*popup, 2);
    EXPECT_FALSE(popup->_handGuideAct);
    pressTab(*popup, 4);
    EXPECT_TRUE(popup->_handGuideAct);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(NailPopupTest, TheSliderShowsOnlyWithAPatternAndSizesIt) {
    Finger* f = up();
    pressTab(*popup, 2);
    // The slider may not have been made yet or may exist hidden; both count as not shown.
    EXPECT_TRUE(!popup->_slideBar || !popup->_slideBar->isVisible());
    h.tap(cellAt(2, 3));
    ASSERT_TRUE(popup->_slideBar);
    EXPECT_TRUE(popup->_slideBar->isVisible());
    EXPECT_EQ(f->_patternId, 3);
    pressTab(*popup, 3);
    EXPECT_FALSE(popup->_slideBar->isVisible());
    pressTab(*popup, 2);
    EXPECT_TRUE(popup->_slideBar->isVisible());
    // The knob to the track's left end and back to its middle.
    engine::Node& knob = *popup->_slideBar->_btn;
    const engine::Rect track = popup->_slideBar->getWorldBoundingBox();
    // The target lies 40 beyond the track's end, so the knob has to stop at the end and give
    // exactly the smallest scale. The knob's centre is read anew for the second drag, since the
    // first one moved it.
    h.drag(centre(knob), {track.minX() - 40, track.midY()}, 6);
    EXPECT_DOUBLE_EQ(f->_patternScale, korvel_mall::beautyroom::P_slideBar::kMinScale);
    h.drag(centre(knob), {track.midX(), track.midY()}, 6);
    EXPECT_NEAR(f->_patternScale, 1, 1e-9);
}

TEST_F(NailPopupTest, ANewShapeDropsExactlyTheOrnamentsOnItsTransparentPixels) {
    Finger* f = up();
    const engine::Vec2 nail = nailCentre(*f);
    // Shape 1 is 120 x 150, shape 4 100 x 170: the one 50 right of the middle is off shape 4.
    const engine::Vec2 points[] = {{nail.x + 55, nail.y + 10}, {nail.x, nail.y + 65}, {nail.x - 30, nail.y - 50}};
    // Half of shape 1's width is 60 and half of shape 4's is 50, so the first point, 55 to the
    // right, is on the one and off the other. The remaining two lie inside both.
    for (const engine::Vec2& p : points) dropCell(4, 2, p);
    h.wait(0.5);
    ASSERT_EQ(f->_ornaments.size(), 3u);
    // A shared pointer keeps the dropped ornament alive, so its parent can still be asked for
    // after the finger has let go of it.
    std::shared_ptr<engine::Node> off = f->_ornaments[0];
    pressTab(*popup, 3);
    h.tap(cellAt(3, 4));
    EXPECT_EQ(f->_shape, 4);
    ASSERT_EQ(f->_ornaments.size(), 2u);
    for (const auto& o : f->_ornaments) EXPECT_NE(o, off);
    // The finger's list is shorter at once, but the node is given 0.4 s to leave the scene.
    h.wait(0.4);
    EXPECT_EQ(off->getParent(), nullptr);
    for (const auto& o : f->_ornaments) EXPECT_EQ(o->getParent(), f->_nailNode.get());
}

TEST_F(NailPopupTest, AnOrnamentBesideTheNailFallsWithTheRefusalSoundOneOnItStays) {
    Finger* f = up();
    const engine::Vec2 nail = nailCentre(*f);
    const int before = plays(ItemNail::kRefusalSound);
    // Shape 1 reaches 60 to each side of its middle, so 100 to the right is beside the nail, while
    // the later drop 20 to the left is on it.
    dropCell(4, 1, {nail.x + 100, nail.y});
    EXPECT_EQ(plays(ItemNail::kRefusalSound), before + 1);
    EXPECT_TRUE(f->_ornaments.empty());
    dropCell(4, 1, {nail.x - 20, nail.y + 10});
    EXPECT_EQ(plays(ItemNail::kRefusalSound), before + 1);
    ASSERT_EQ(f->_ornaments.size(), 1u);
    h.wait(1);
    engine::Node& o = *f->_ornaments[0];
    EXPECT_EQ(o.getParent(), f->_nailNode.get());
    // The ornament must stay exactly where it was let go, even after a second of waiting.
    EXPECT_LT(centre(o).distance({nail.x - 20, nail.y + 10}), 1e-6);
    EXPECT_EQ(cell(*popup, 4, 1)->_move, nullptr);
}

TEST_F(NailPopupTest, DropsOfPatternsAndShapesOnTheNailAreTakenOffItRefused) {
    Finger* f = up();
    const engine::Vec2 nail = nailCentre(*f);
    struct Case {
        int tool;
        engine::Vec2 at;
        bool taken;
    };
    for (const Case c : {Case{2, nail, true}, Case{2, {nail.x - 200, nail.y}, false}, Case{3, {nail.x + 40, nail.y}, true},
                         Case{3, {nail.x - 200, nail.y + 100}, false}}) {
        // The trace number holds the tool and the outcome: 21 is a pattern taken, 30 a shape
        // refused.
        SCOPED_TRACE(c.tool * 10 + c.taken);
        const int refusals = plays(ItemNail::kRefusalSound);
        const int shape = f->_shape, pattern = f->_patternId;
        dropCell(c.tool, 4, c.at);
        EXPECT_EQ(plays(ItemNail::kRefusalSound), refusals + (c.taken ? 0 : 1));
        // A taken copy goes at once: the nail shows it.
        EXPECT_EQ(cell(*popup, c.tool, 4)->_move, nullptr);
        // Tool 2 is judged by the pattern and tool 3 by the shape. A taken drop must give id 4, a
        // refused one the value noted before the drop.
        EXPECT_EQ(c.tool == 2 ? f->_patternId : f->_shape, c.taken ? 4 : (c.tool == 2 ? pattern : shape));
        h.wait(0.5);
    }
}

TEST_F(NailPopupTest, TwoQuickPressesOfTheBackToHandButtonReturnTheFingerOnce) {
    Finger* f = up(4);
    ASSERT_NE(f, nullptr);
    // A weak pointer watches the finger without keeping it alive, so its expiry shows that nothing
    // holds the finger any more.
    std::weak_ptr<engine::Node> finger = f->shared_from_this();
    // Taken once before the first tap, so that both taps meet the same point whatever the button
    // does in between.
    const engine::Vec2 at = centre(*popup->_handButton);
    h.tap(at);
    h.tap(at);
    EXPECT_EQ(plays(PopupNail::kHandButtonSound), 1);
    h.wait(1);
    EXPECT_EQ(popup->_finger, nullptr);
    EXPECT_TRUE(finger.expired());
    // The hand shows the new nail; the tabs are back behind the frame.
    const auto& handNail = *popup->_hand->_nails[3];
    // Finger 4 is entry 3, as the hand's nails count from zero.
    EXPECT_FALSE(handNail.getTexture()->isPlaceholder());
    EXPECT_EQ(handNail.getWorldBoundingBox().size, popup->_hand->_nailSizes[3]);
    for (const auto& tab : popup->_uis) EXPECT_FALSE(tab->isVisible());
    // A press of the hidden button does nothing.
    h.tap(at);
    EXPECT_EQ(plays(PopupNail::kHandButtonSound), 1);
    EXPECT_NE(up(2), nullptr);
}

TEST_F(NailPopupTest, BrushingFor5sStartsTheBrushingSoundThreeTimes) {
    Finger* f = up();
    pressTab(*popup, 1);
    const engine::Vec2 nail = nailCentre(*f);
    const int before = plays(PopupNail::kBrushSound);
    h.down(cellAt(1, 2));
    h.move(nail + engine::Vec2{26, 20});
    // The finger sways between 26 and 45 right of the middle, so the brush keeps moving for the
    // whole 5 s.
    for (int frame = 1; frame < 5 * 60; ++frame) h.move(nail + engine::Vec2{26.0 + (frame % 20), 20});
    EXPECT_EQ(plays(PopupNail::kBrushSound), before + 3);
    h.up(nail);
    EXPECT_TRUE(anyPolish(*f));
    // Closed and opened again within the sound's length: it does not start again.
    h.down(cellAt(1, 2));
    h.move(nail);
    h.up(nail);
    popup->onCloseButton();
    h.wait(0.5);
    openNail();
    h.down(cellAt(1, 2));
    h.move(nail);
    const int afterReopen = plays(PopupNail::kBrushSound);
    h.up(nail);
    // Three starts come from the long stroke and one from the two short strokes together. The
    // count is read while the brush is still held on the nail.
    EXPECT_EQ(afterReopen, before + 4);
}

TEST_F(NailPopupTest, TheBrushStaysInItsRectanglePaintsWhereItStopsAndFliesHome) {
    Finger* f = up();
    pressTab(*popup, 1);
    ItemNail& item = *cell(*popup, 1, 3);
    const engine::Vec2 nail = nailCentre(*f);
    const engine::Vec2 home = centre(*item._content);
    h.down(home);
    h.move(nail);
    // Far above the nail: the brush stops at its rectangle's top while the finger goes on.
    for (int i = 1; i <= 10; ++i) h.move({nail.x + 26.6, nail.y + 30 * i});
    ASSERT_NE(item._move, nullptr);
    // Read while the finger is still down, because letting go clears _move.
    const engine::Rect bounds = *item.brushBounds();
    const engine::Rect box = item._move->getWorldBoundingBox();
    EXPECT_NEAR(box.maxY(), bounds.maxY(), 1e-6);
    EXPECT_GE(box.minX(), bounds.minX() - 1e-6);
    EXPECT_LE(box.maxX(), bounds.maxX() + 1e-6);
    // It paints where its tip stands, on the nail.
    const engine::Vec2 tip = f->_nailNode->convertToNodeSpace(*item.tipPoint());
    // The nail node's origin is the nail's middle, so half the height is its top edge: a tip below
    // that is still on the nail although the finger is not.
    EXPECT_LT(tip.y, f->_nail->getContentSize().height / 2);
    EXPECT_GT(polishAlpha(*f, tip), 0);
    // Let go: no refusal, and it flies back to its cell.
    const int refusals = plays(ItemNail::kRefusalSound);
    std::weak_ptr<engine::Node> brush = item._move;
    h.up({nail.x, 700});
    // The cell gives up its copy at once, while the copy itself is still flying.
    EXPECT_EQ(item._move, nullptr);
    EXPECT_EQ(plays(ItemNail::kRefusalSound), refusals);
    h.wait(0.2);
    // The cell's own picture stays hidden during the flight; by 0.5 s after the release the copy
    // is gone and the picture is back.
    EXPECT_FALSE(item._content->isVisible());
    h.wait(0.3);
    EXPECT_TRUE(brush.expired());
    EXPECT_TRUE(item._content->isVisible());
}

TEST_F(NailPopupTest, ATapOnACellOfEachBar) {
    struct Case {
        int tool;
        const char* what;
        // Gets the finger and popup as arguments, so the table can be built before a finger is
        // chosen.
        std::function<void(const Finger&, const PopupNail&)> check;
    };
    const std::vector<Case> cases = {
        {1, "polish: paints nothing",
         [](const Finger& f, const PopupNail&) {
             EXPECT_FALSE(anyPolish(f));
             EXPECT_FALSE(f._stroking);
         }},
        {2, "pattern: laid on at once",
         [](const Finger& f, const PopupNail& p) {
             EXPECT_EQ(f._patternId, 3);
             EXPECT_TRUE(p._hasPattern);
         }},
        {3, "shape: changed at once", [](const Finger& f, const PopupNail&) { EXPECT_EQ(f._shape, 3); }},
        {4, "ornament: nothing", [](const Finger& f, const PopupNail&) { EXPECT_TRUE(f._ornaments.empty()); }},
    };
    Finger* f = up();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressTab(*popup, c.tool);
        ItemNail& item = *cell(*popup, c.tool, 3);
        // Down and up at the same point, without a move between them, make a tap and not a drag.
        // The light frame must show just while the finger is down.
        h.down(cellAt(c.tool, 3));
        EXPECT_TRUE(item._frameLight->isVisible());
        h.up(cellAt(c.tool, 3));
        EXPECT_FALSE(item._frameLight->isVisible());
        EXPECT_FALSE(item._isTouch);
        c.check(*f, *popup);
    }
}

TEST_F(NailPopupTest, WithoutAFingerNoToolActsAndTheTabsTakeNoTouches) {
    // Run before the first finger and again after one went back, since both states must behave
    // alike.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(popup->_finger, nullptr);
        EXPECT_FALSE(popup->ui2Event(1));
        EXPECT_FALSE(popup->ui3Event(1));
        EXPECT_FALSE(popup->ui4Event(1));
        // These two calls give no result to check; they must simply do no harm without a finger.
        popup->ui1Event(1);
        popup->setPatternScale(2);
        EXPECT_FALSE(popup->nailPolish(centre(*popup->_hand), 1));
        for (const auto& tab : popup->_uis) EXPECT_FALSE(tab->isVisible());
        // Where the polish tab waits behind the frame.
        const int tabSounds = plays(PopupNail::kTabSound);
        // The point is given in the frame's units and turned into world units for the tap. Neither
        // the tab's sound nor its used mark may follow.
        h.tap(popup->_frame->convertToWorldSpace({PopupNail::kTabX, 284}));
        h.wait(0.3);
        EXPECT_EQ(plays(PopupNail::kTabSound), tabSounds);
        EXPECT_FALSE(popup->_usedItem[0]);
    };
    check("before the first finger");
    up();
    pressHandButton();
    h.wait(1);
    check("after the finger went back");
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
