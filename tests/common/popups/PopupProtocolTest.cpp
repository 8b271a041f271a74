/*
 * Drives a popup through opening, closing and reopening, and checks what this does to the location
 * behind it. The tests let time pass with h.wait and then read the shared journal of hook and
 * sound names, the popup's own flags, and the layer's touch lock, buttons and icons. The lengths
 * of the waits matter: the entrance ends between 0.2 and 0.3 s, afterQuit comes within 0.22 s of
 * quit, and the lock is released only after 0.3 s. The journal grows throughout a test, so a loop
 * that looks for one round's entries clears it first.
 */
#include <gtest/gtest.h>

#include "common/layers/BaseButtonLayer.h"
#include "common/layers/FixedLayer.h"
#include "PopupFixture.h"

namespace {

using popuptest::journal;
using popuptest::journalHas;
using popuptest::TwoBarPopup;

class PopupProtocolTest : public popuptest::PopupTest {
protected:
    common::BaseButtonLayer* buttons() const { return h.layer()->scene()->getButtonLayer(); }
    common::FixedLayer* fixed() const { return h.root()->_fixedNode.get(); }
};

TEST_F(PopupProtocolTest, HooksRunInOrderAndTheFrameComesIn) {
    auto popup = open();
    EXPECT_EQ(journal(), (std::vector<std::string>{"ctor", "loadDisplay", "onRender", "onEnterTransitionFinish",
                                                   "sound open", "startEnter"}));
    EXPECT_DOUBLE_EQ(popup->_frame->getScale(), 0);
    // The two waits bracket the end of the entrance: still running at 0.2 s, finished by 0.3 s.
    h.wait(0.2);
    EXPECT_EQ(journal().back(), "startEnter") << "afterEnter waits for the entrance";
    h.wait(0.1);
    EXPECT_EQ(journal().back(), "afterEnter");
    EXPECT_DOUBLE_EQ(popup->_frame->getScale(), 1);
    EXPECT_DOUBLE_EQ(popup->_size, 1);
    EXPECT_EQ(popup->closeButtons(), 1);
    EXPECT_EQ(popuptest::effectPlays(common::BasePopup::kOpenSound), 1);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(PopupProtocolTest, SizeScalesTheFrame) {
    // Built by hand instead of through open() so that size and touchDesk can be passed; the popup
    // is put on the layer before enter() is called.
    auto popup = zk::create<TwoBarPopup>({{"frameName", "test/frame.png"}, {"size", 1.3}, {"touchDesk", true}});
    h.layer()->addChild(popup, 50);
    popup->enter();
    h.wait(0.4);
    EXPECT_DOUBLE_EQ(popup->_frame->getScale(), 1.3);
    EXPECT_TRUE(popup->_touchDesk);
}

// What the world, the button layer and the icons show while a popup is open and after
// it has closed, with and without noIcon.
TEST_F(PopupProtocolTest, OpenAndClosedStateWithAndWithoutNoIcon) {
    for (bool noIcon : {false, true}) {
        SCOPED_TRACE(noIcon ? "noIcon" : "default");
        // Without this the second round would find the first round's "guide" entry and fail the
        // check that it has not come yet.
        journal().clear();
        auto popup = open();
        h.wait(0.4);
        EXPECT_EQ(h.layer()->_popup.lock(), popup);
        EXPECT_FALSE(buttons()->isVisible());
        EXPECT_FALSE(fixed()->iconsShown());
        EXPECT_TRUE(h.layer()->_noTouch);

        popup->quit(noIcon);
        // The local popup still owns the object, so an expired pointer here means that quit()
        // itself cleared it, at once and before the closing animation ends.
        EXPECT_TRUE(h.layer()->_popup.expired());
        EXPECT_TRUE(buttons()->isVisible());
        EXPECT_EQ(fixed()->iconsShown(), !noIcon);
        EXPECT_TRUE(h.layer()->_noTouch);
        EXPECT_EQ(journal().back(), "sound close");

        h.wait(0.22);
        EXPECT_EQ(journal().back(), "afterQuit");
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(h.layer()->_noTouch) << "still untouchable before 0.3 s";
        EXPECT_FALSE(journalHas("guide"));

        // 0.22 + 0.1 = 0.32 s after quit, just past the 0.3 s step that writes "guide", removes
        // the popup and, unless noIcon was given, releases the lock.
        h.wait(0.1);
        EXPECT_EQ(h.layer()->_noTouch, noIcon);
        EXPECT_EQ(journal().back(), "guide");
        EXPECT_EQ(popup->getParent(), nullptr) << "a popup made anew at each opening goes";
        EXPECT_EQ(fixed()->iconsShown(), !noIcon);

        // Put the world back for the next round.
        h.layer()->_noTouch = false;
        // A noIcon round ends with the lock set and the icons hidden, so a round placed after it
        // would start from the wrong state.
        fixed()->enterAllIcons();
    }
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(PopupProtocolTest, ASecondQuitDoesNothing) {
    auto popup = open();
    h.wait(0.4);
    popup->quit();
    popup->quit();
    h.wait(0.1);
    // This call differs from the first in noIcon: if it counted, the lock would stay set and the
    // last check of the test would fail.
    popup->quit(true);
    popup->onCloseButton();
    h.wait(1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "startQuit"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "afterQuit"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "guide"), 1);
    EXPECT_EQ(popuptest::effectPlays(common::BasePopup::kCloseSound), 1);
    EXPECT_FALSE(h.layer()->_noTouch) << "the first quit (without noIcon) holds";
}

TEST_F(PopupProtocolTest, TheBackKeyClosesThePopupAndStaysInTheLocation) {
    auto popup = open();
    h.wait(0.4);
    // Kept so that the running scene can be compared after a full second, long enough for the
    // closing to finish.
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    h.layer()->scene()->onKeypadBackHandler();
    EXPECT_TRUE(popup->_isQuit);
    h.wait(1);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene);
    EXPECT_TRUE(journalHas("afterQuit"));
    EXPECT_FALSE(h.layer()->_noTouch);
}

// A touch outside the controls closes a default popup; a popup that replaces
// onTouchBegan stays, and the world behind never sees the touch.
TEST_F(PopupProtocolTest, AnOutsideTouchClosesOnlyADefaultPopup) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "default");
        journal().clear();
        auto popup = open();
        popup->ignoresOutsideTouches = replaced;
        h.wait(0.4);
        const engine::Vec2 outside{40, 680};
        // Guards the test's own premise: if the frame grew to cover this point, the tap would no
        // longer be an outside touch.
        EXPECT_FALSE(popup->_frame->getWorldBoundingBox().containsPoint(outside));
        h.tap(outside);
        EXPECT_EQ(popup->_isQuit, !replaced);
        EXPECT_FALSE(h.root()->isCarrying());
        // The popup that ignored the tap is still open and has to be closed by hand before the
        // next round opens another.
        if (replaced) popup->quit();
        h.wait(0.5);
    }
}

TEST_F(PopupProtocolTest, TheCloseButtonCloses) {
    auto popup = open();
    h.wait(0.4);
    h.tap(h.centreOf(*popup->_closeButton));
    EXPECT_TRUE(popup->_isQuit);
    EXPECT_EQ(journal().back(), "sound close");
}

// A kept popup opened three times, each time with enter and loadButton, has one close
// button; each opening clears _isQuit, shows it and restores its frame.
TEST_F(PopupProtocolTest, AKeptPopupReopensWithEnterAndKeepsOneCloseButton) {
    auto popup = open(true);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // open() has already entered the popup for round 0, so only later rounds call enter().
        if (i > 0) popup->enter();
        popup->loadButton();
        h.wait(0.4);
        EXPECT_FALSE(popup->_isQuit);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(popup->isOpen());
        EXPECT_DOUBLE_EQ(popup->_frame->getScale(), 1);
        EXPECT_EQ(h.layer()->_popup.lock(), popup);
        EXPECT_EQ(popup->closeButtons(), 1);
        popup->quit();
        h.wait(0.5);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->getParent(), h.layer()) << "kept between openings";
    }
    // The journal is not cleared in the loop, so three entries mean one finished entrance per
    // opening.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "afterEnter"), 3);
    // The last button still closes.
    popup->enter();
    popup->loadButton();
    h.wait(0.4);
    h.tap(h.centreOf(*popup->_closeButton));
    EXPECT_TRUE(popup->_isQuit);
}

// Reopened while it is still fading out, a kept popup stays open: the old closing's
// last step does not clear the world's lock.
TEST_F(PopupProtocolTest, AKeptPopupReopenedWhileClosingStaysOpen) {
    auto popup = open(true);
    h.wait(0.4);
    popup->quit();
    // 0.22 s falls before the closing's 0.3 s step, so that step is still due when enter() is
    // called; the 0.5 s wait below then runs well past it.
    h.wait(0.22);
    popup->enter();
    h.wait(0.5);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(h.layer()->_noTouch);
    EXPECT_FALSE(fixed()->iconsShown());
}

}  // namespace
