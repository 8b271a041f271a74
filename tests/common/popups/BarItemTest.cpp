#include <gtest/gtest.h>

#include <functional>

#include "PopupFixture.h"

namespace {

using popuptest::DropForm;
using popuptest::journal;
using popuptest::TwoBarPopup;

// Screen points of the test popup (frame 900 x 500 at the screen's middle): bar 1's
// centre is (290, 360), its cells 1 and 2 at (290, 420) and (290, 300), cell 3 below the
// bar at (290, 180); bar 2's cells at (990, 420) and (990, 300); the tabs at (290, 560)
// and (440, 560).
const engine::Vec2 kBar1Cell1{290, 420}, kBar1Cell2{290, 300}, kBar1Cell3{290, 180};
const engine::Vec2 kBar2Cell1{990, 420}, kBar2Cell2{990, 300};
const engine::Vec2 kTab1{290, 560}, kTab2{440, 560};
const engine::Vec2 kMiddle{640, 360};

class BarItemTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        popuptest::PopupTest::SetUp();
        popup = open();
        h.wait(0.4);
        journal().clear();
    }
    // The drag copies lying on the popup.
    int copies() const {
        int n = 0;
        for (const auto& c : popup->getChildren())
            if (c->getLocalZOrder() == common::BaseItem::kCopyZ) ++n;
        return n;
    }

    std::shared_ptr<TwoBarPopup> popup;
};

struct ItemCase {
    const char* name;
    std::function<void(TwoBarPopup&)> setUp;
    std::function<void(test::Harness&)> touch;
    std::vector<std::string> journal;
    int copiesAfter;    // drag copies on the popup 0.6 s after the touch
    int refusalSounds;  // plays of the refusal sound
};

// One touch on a bar item, as a table: what the popup's handlers hear, whether a copy
// stays, and the refusal sound.
TEST_F(BarItemTest, OneTouchOnABarItem) {
    const std::vector<ItemCase> cases = {
        {"tap", {}, [](test::Harness& h) { h.tap(kBar1Cell1); }, {"pick 1", "ui1 tap 1", "update 1 1"}, 0, 0},
        {"drop with the copy, taken: the popup keeps the copy",
         {},
         [](test::Harness& h) { h.drag(kBar1Cell1, kMiddle); },
         {"pick 1", "ui1 drop 1", "update 1 1"},
         1,
         0},
        {"drop with the copy, refused: the copy falls with the refusal sound",
         [](TwoBarPopup& p) { p.takesDrops = false; },
         [](test::Harness& h) { h.drag(kBar1Cell2, kMiddle); },
         {"pick 2", "ui1 drop 2", "update 1 2"},
         0,
         1},
        {"drop with the copy, refused by an item without a refusal sound",
         [](TwoBarPopup& p) {
             p.takesDrops = false;
             p.item(1, 2)->silentRefusal = true;
         },
         [](test::Harness& h) { h.drag(kBar1Cell2, kMiddle); },
         {"pick 2", "ui1 drop 2", "update 1 2"},
         0,
         0},
        {"drop at a point", {}, [](test::Harness& h) { h.drag(kBar2Cell1, kMiddle); }, {"pick 1", "ui2 at 1", "update 2"},
         0, 0},
        {"drop at a point outside the popup's picture: falls silently",
         {},
         [](test::Harness& h) { h.drag(kBar2Cell1, {1250, 700}); },
         {"pick 1", "update 2"},
         0,
         0},
        {"a tap the popup does not answer", {}, [](test::Harness& h) { h.tap(kBar2Cell1); }, {"pick 1", "update 2 1"}, 0,
         0},
        {"a drop with the copy the popup does not answer: the copy goes, silently",
         [](TwoBarPopup& p) { p.item(2, 2)->form = DropForm::Copy; },
         [](test::Harness& h) { h.drag(kBar2Cell2, kMiddle); },
         {"pick 2", "update 2 2"},
         0,
         0},
        {"the item's own _canTouch is false",
         [](TwoBarPopup& p) { p.item(1, 1)->_canTouch = false; },
         [](test::Harness& h) {
             h.tap(kBar1Cell1);
             h.drag(kBar1Cell1, kMiddle);
         },
         {},
         0,
         0},
        {"the popup's _canTouch is false",
         [](TwoBarPopup& p) { p._canTouch = false; },
         [](test::Harness& h) {
             h.tap(kBar1Cell1);
             h.drag(kBar1Cell1, kMiddle);
         },
         {},
         0,
         0},
        {"a drag along a bar that scrolls scrolls it",
         {},
         [](test::Harness& h) { h.drag(kBar1Cell2, kBar1Cell2 + engine::Vec2{0, 100}); },
         {"pick 2", "update 1 2"},
         0,
         0},
        {"a drag along a bar that cannot scroll pulls a copy out",
         {},
         [](test::Harness& h) { h.drag(kBar2Cell1, {990, 250}); },
         {"pick 1", "ui2 at 1", "update 2"},
         0,
         0},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        zk::sound().clearEvents();
        if (c.setUp) c.setUp(*popup);
        c.touch(h);
        EXPECT_EQ(journal(), c.journal);
        EXPECT_EQ(popuptest::effectPlays(common::BaseItem::kRefusalSound), c.refusalSounds);
        h.wait(0.6);
        EXPECT_EQ(copies(), c.copiesAfter);
        EXPECT_FALSE(popup->_isQuit) << "a touch on a bar never closes the popup";
        for (int barId : {1, 2})
            for (const auto& item : popup->bar(barId)->_items) {
                EXPECT_TRUE(item->_content->isVisible()) << "every cell shows its content again";
                EXPECT_FALSE(item->_isMoveUi);
            }
        EXPECT_TRUE(h.errors.empty());
    }
}

TEST_F(BarItemTest, AScrollDragMovesTheColumnAndADropAtAPointGivesTheCopysPlace) {
    h.drag(kBar1Cell2, kBar1Cell2 + engine::Vec2{0, 100});
    EXPECT_NEAR(popup->bar1->scrollOffset(), 100, 1e-9);
    EXPECT_EQ(copies(), 0);

    h.drag(kBar2Cell1 + engine::Vec2{15, -20}, kMiddle);
    EXPECT_NEAR(popup->droppedAt.x, kMiddle.x - 15, 1e-9);
    EXPECT_NEAR(popup->droppedAt.y, kMiddle.y + 20, 1e-9);
    EXPECT_NEAR(popup->droppedOffset.x, -15, 1e-9);
    EXPECT_NEAR(popup->droppedOffset.y, 20, 1e-9);
}

TEST_F(BarItemTest, TheCopyLiesOnThePopupAtZ999AndStaysOnScreen) {
    h.down(kBar1Cell1);
    for (int i = 1; i <= 5; ++i) h.move(kBar1Cell1 + engine::Vec2{-120.0 * i, -60.0 * i});
    auto* item = popup->item(1, 1);
    ASSERT_NE(item->_move, nullptr);
    EXPECT_EQ(item->_move->getParent(), popup.get());
    EXPECT_EQ(item->_move->getLocalZOrder(), 999);
    EXPECT_TRUE(item->_isMoveUi);
    EXPECT_FALSE(item->_content->isVisible());
    const engine::Rect box = item->_move->getWorldBoundingBox();
    EXPECT_GE(box.minX(), 0);
    EXPECT_GE(box.minY(), 0);
    h.up({0, 0});
    EXPECT_TRUE(item->_content->isVisible());
}

// Cell 3 lies below the bar until the bar is scrolled to its end; then cell 1 lies above
// it. Only the cells inside the bar take touches.
TEST_F(BarItemTest, CellsScrolledOutOfTheBarCannotBeTouched) {
    popup->bar1->scrollTo(popup->bar1->maxScroll());
    EXPECT_NEAR(popup->bar1->scrollOffset(), 240, 1e-9);
    h.tap(kBar1Cell1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"pick 3", "ui1 tap 3", "update 1 3"}));
    journal().clear();
    const engine::Vec2 cell1 = h.centreOf(*popup->item(1, 1));
    EXPECT_NEAR(cell1.y, 660, 1e-9);
    h.tap(cell1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "pick 1"), 0);
}

TEST_F(BarItemTest, ACellBelowTheBarCannotBeTouched) {
    EXPECT_NEAR(h.centreOf(*popup->item(1, 3)).y, kBar1Cell3.y, 1e-9);
    h.tap(kBar1Cell3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "pick 3"), 0);
}

TEST_F(BarItemTest, UpdateTouchItemClearsTheBarsHighlights) {
    h.down(kBar1Cell1);
    EXPECT_TRUE(popup->item(1, 1)->_isTouch);
    EXPECT_TRUE(popup->item(1, 1)->highlighted);
    h.up(kBar1Cell1);
    EXPECT_FALSE(popup->item(1, 1)->_isTouch);
    EXPECT_FALSE(popup->item(1, 1)->highlighted);
}

TEST_F(BarItemTest, AutoScrollRunsToTheEndOrUntilStopped) {
    popup->bar1->startAutoScroll();
    h.wait(0.5);
    EXPECT_GT(popup->bar1->scrollOffset(), 0);
    h.wait(2);
    EXPECT_NEAR(popup->bar1->scrollOffset(), popup->bar1->maxScroll(), 1e-9);
    EXPECT_FALSE(popup->bar1->isAutoScrolling());

    popup->bar1->scrollTo(0);
    popup->bar1->startAutoScroll();
    h.wait(0.2);
    popup->bar1->stopAutoScroll();
    const double stoppedAt = popup->bar1->scrollOffset();
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(popup->bar1->scrollOffset(), stoppedAt);
}

// A tab press locks the tabs (_canTouchUi) while the tab shrinks to 0.8 and comes back
// over 0.1 s each; then onUiButton shows that tab's bar. A touch on a tab meanwhile does
// nothing and does not close the popup.
TEST_F(BarItemTest, ATabPressShowsItsBarAndLocksTheTabsMeanwhile) {
    popup->onUiButton(1);
    journal().clear();
    h.down(kTab2);
    EXPECT_FALSE(popup->_canTouchUi);
    h.up(kTab2);
    h.wait(0.08);
    EXPECT_NEAR(popup->_uis[1]->getScale(), 0.8, 0.05);
    h.tap(kTab1);
    EXPECT_FALSE(popup->_isQuit);
    h.wait(0.15);
    EXPECT_EQ(journal(), std::vector<std::string>{"tab 2"});
    EXPECT_TRUE(popup->_canTouchUi);
    EXPECT_DOUBLE_EQ(popup->_uis[1]->getScale(), 1);
    EXPECT_TRUE(popup->bar2->isVisible());
    EXPECT_FALSE(popup->bar1->isVisible());
    EXPECT_TRUE(popup->_uis[1]->isChosen());
    EXPECT_FALSE(popup->_uis[0]->isChosen());

    h.tap(kTab1);
    h.wait(0.3);
    EXPECT_EQ(journal().back(), "tab 1");
    EXPECT_TRUE(popup->bar1->isVisible());
    EXPECT_FALSE(popup->bar2->isVisible());
}

}  // namespace

namespace {

class ClosingPopupTest : public popuptest::PopupTest {};

// Once closing has begun, neither the popup's cells, its tabs nor its close button take
// a touch, and the world behind stays untouchable until the mask has faded.
TEST_F(ClosingPopupTest, AClosingPopupTakesNoTouches) {
    auto popup = open();
    h.wait(0.4);
    popup->quit();
    journal().clear();
    h.tap(kBar1Cell1);
    h.drag(kBar1Cell2, kMiddle);
    h.tap(kTab2);
    EXPECT_EQ(journal(), std::vector<std::string>{"afterQuit"});
    EXPECT_FALSE(popup->item(1, 2)->_move);
    EXPECT_TRUE(h.layer()->_noTouch);
    h.wait(0.5);
    EXPECT_FALSE(h.layer()->_noTouch);
}

}  // namespace
