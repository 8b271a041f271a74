/*
 * Checks the dress-up doll, first by itself and then in its popup and on the shop's desk.
 * Decoration ids fill slots on the doll, and a filled hand slot hides the bare hand. In the popup,
 * a copy dropped from the decoration bar goes through ui3Event, which picks the hand from the drop
 * point, while a worn decoration is dragged off by its own touch handlers. Closing the popup puts
 * the look on the desk's doll, which is stored with the scene and read again on the next visit.
 */
#include "ToyshopFixture.h"
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"
#include "locations/korvel_mall/app/toyshop/popup/Figure.h"
#include "locations/korvel_mall/app/toyshop/popup/ItemFigure.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupFigure.h"

namespace {

using korvel_mall::toyshop::D_figure;
using korvel_mall::toyshop::Figure;
using korvel_mall::toyshop::PopupFigure;

// All three points of the touch are p, so an event carries no movement of its own; a drag shows
// only from one event to the next.
engine::TouchEvent at(engine::Vec2 p) { return engine::TouchEvent{{engine::Touch{1, p, p, p}}}; }

// Drives the popup both through its event methods and through real touches on the scene.
class FigureTest : public toyshoptest::ToyshopTest {
protected:
    // The wait lets the popup come in. One that is already quitting may still be a child of the
    // scene, so it is skipped; callers must check for null.
    PopupFigure* open() {
        main()->loadFigurePopup(true);
        h.wait(1);
        for (const auto& c : main()->getChildren())
            if (auto* p = dynamic_cast<PopupFigure*>(c.get()); p && !p->_isQuit) return p;
        return nullptr;
    }
    // A drag copy of bar 3's cell for kind, its middle at a point in the doll's units.
    std::shared_ptr<engine::Node> copyOver(PopupFigure& popup, int kind, engine::Vec2 inDoll) {
        // The doll and the popup have their own coordinates, so the point goes through world
        // space. The returned pointer keeps the copy alive after the popup has removed it, which
        // lets a test look at its parent.
        auto copy = popup.cell(3, kind)->createMoveNode(0, 0);
        popup.addChild(copy, 999);
        const engine::Vec2 world = popup._figure->convertToWorldSpace(inDoll);
        copy->setPosition(popup.convertToNodeSpace(world));
        return copy;
    }
    // Hand 2 is the right one; any other number reads the left.
    static bool handShown(const Figure& f, int hand) {
        return f._parts.at(hand == 2 ? Figure::kRightHand : Figure::kLeftHand)->isVisible();
    }
};

TEST_F(FigureTest, TheDollsSlots) {
    struct Case {
        const char* name;
        std::vector<int> putOn;
        std::vector<int> worn;
        bool leftShown, rightShown;
    };
    // The tens digit of an id is the kind and the units digit the hand, 1 for left and 2 for
    // right. The default 21 fills the left hand, so only the right one is bare. Putting on 42
    // hides that too, while 41 takes the place of 21. An id of 20 is worn as 21.
    const Case cases[] = {
        {"the default doll", {}, {31, 21}, false, true},
        {"kind 1 replaces kind 3 headwear", {11}, {11, 21}, false, true},
        {"glasses beside the headwear", {51}, {31, 21, 51}, false, true},
        {"kind 4 in the right hand only", {42}, {31, 21, 42}, false, false},
        {"kind 4 in the left hand replaces kind 2", {41}, {31, 41}, false, true},
        {"a units digit 0 is the left hand", {20}, {31, 21}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doll = zk::create<Figure>({});
        ASSERT_NE(doll, nullptr);
        // Each id goes on top of the default decorations, so a case lists only what changes.
        for (int id : c.putOn) doll->changeDecorate(id);
        EXPECT_EQ(doll->decIds(), c.worn);
        EXPECT_EQ(handShown(*doll, 1), c.leftShown);
        EXPECT_EQ(handShown(*doll, 2), c.rightShown);
        EXPECT_EQ(doll->_parts[Figure::kHead]->getPictureName(), "toyshop/static/figure/popup/1/2_1.png");
        EXPECT_EQ(doll->_parts[Figure::kBody]->getPictureName(), "toyshop/static/figure/popup/2/2_1.png");
        // Each slot's picture stands in its place on its parent.
        for (int group = 1; group <= 3; ++group)
            for (int hand = 1; hand <= 2; ++hand)
                if (auto d = doll->decoration(group, hand)) {
                    // Empty slots give null and are passed over. Held things hang on the doll
                    // itself, the others on its head part.
                    EXPECT_EQ(d->getPosition(), Figure::getDecPos(d->_id, hand));
                    EXPECT_EQ(d->getParent(), group == Figure::kHeld ? static_cast<engine::Node*>(doll.get())
                                                                       : doll->_parts[Figure::kHead].get());
                    EXPECT_EQ(d->getLocalZOrder(), 10);
                }
    }
}

TEST_F(FigureTest, ADecorationDraggedOffShowsTheBareHandAndIsGoneWhenNoBarTakesIt) {
    enter();
    PopupFigure* popup = open();
    ASSERT_NE(popup, nullptr);
    Figure& doll = *popup->_figure;
    auto held = doll.decoration(Figure::kHeld, 1);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->_canTouch);
    // While the popup takes no touches nothing moves.
    popup->_canTouch = false;
    // Taken before the touch, since the same point serves both the refused and the accepted one.
    const engine::Vec2 p = held->getWorldBoundingBox().center();
    EXPECT_EQ(held->onTouchBegan(p.x, p.y, at(p)), zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS);
    EXPECT_FALSE(handShown(doll, 1));
    popup->_canTouch = true;
    // From here the decoration is transparent and the bare hand shows, though the drag has not
    // ended yet.
    EXPECT_EQ(held->onTouchBegan(p.x, p.y, at(p)), zk::SIGN_TOUCH_BEGAN_SWALLOWS);
    EXPECT_TRUE(handShown(doll, 1));
    EXPECT_EQ(held->getOpacity(), 0);
    // A point where no bar takes the decoration, so letting go there empties the slot: {31, 21}
    // becomes {31}.
    const engine::Vec2 away{5, 5};
    held->onTouchMoved(away.x, away.y, at(away));
    held->onTouchEnded(away.x, away.y, at(away));
    h.wait(0.5);
    EXPECT_EQ(doll.decoration(Figure::kHeld, 1), nullptr);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_TRUE(handShown(doll, 1));
    EXPECT_EQ(doll.decIds(), (std::vector<int>{31}));
}

TEST_F(FigureTest, ADecorationDroppedOnTheDollGoesToTheHandOfThatHalf) {
    enter();
    PopupFigure* popup = open();
    ASSERT_NE(popup, nullptr);
    // x = 190 lies in the right hand's half, so kind 4 is worn as 42. The left hand keeps its 21,
    // as the two hands are separate slots.
    auto copy = copyOver(*popup, 4, {190, 150});
    const PopupFigure::Taken right = popup->ui3Event(4, *copy);
    EXPECT_TRUE(right.taken);
    EXPECT_EQ(right.hand, 2);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(popup->_figure->decIds(), (std::vector<int>{31, 21, 42}));
    // What has just been put on can be dragged off again in its turn.
    EXPECT_TRUE(popup->_figure->decoration(Figure::kHeld, 2)->_canTouch);
    // Headwear always goes on the head, whichever half it lands on.
    auto hat = copyOver(*popup, 1, {200, 300});
    EXPECT_EQ(popup->ui3Event(1, *hat).hand, 1);
    // Off the doll it is refused.
    auto missed = copyOver(*popup, 5, {-200, 100});
    EXPECT_FALSE(popup->ui3Event(5, *missed).taken);
    // The hat replaced the 31, and the refused copy changed nothing.
    EXPECT_EQ(popup->_figure->decIds(), (std::vector<int>{11, 21, 42}));
}

TEST_F(FigureTest, ATapOnTheFigureDeskOpensThePopupWithADoll) {
    enter();
    auto* desk = h.object("S_figure_desk");
    ASSERT_NE(desk, nullptr);
    h.tap(h.centreOf(*desk));
    h.wait(1);
    PopupFigure* popup = nullptr;
    for (const auto& c : main()->getChildren())
        if (auto* p = dynamic_cast<PopupFigure*>(c.get()); p && !p->_isQuit) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_touchDesk);
    EXPECT_EQ(popup->_figure->decIds(), (std::vector<int>{31, 21}));
    // The desk has its doll already while the popup is still open.
    ASSERT_NE(main()->_figure.lock(), nullptr);
    EXPECT_EQ(main()->_figure.lock()->getParent(), desk);
}

TEST_F(FigureTest, TheDressedDollIsOnTheDeskNextVisit) {
    enter();
    PopupFigure* popup = open();
    ASSERT_NE(popup, nullptr);
    // Bar 1 holds the heads, so only the first part id changes, from 2 to 3; the body stays 2.
    EXPECT_TRUE(popup->uiEvent(1, 3));  // a tap on head 3
    auto copy = copyOver(*popup, 5, {100, 300});
    popup->ui3Event(5, *copy);
    popup->quit();
    h.wait(1);
    auto doll = main()->_figure.lock();
    ASSERT_NE(doll, nullptr);
    EXPECT_FALSE(doll->_isNew);
    reenter();
    // The pointer is weak and entering again builds the scene anew, so the doll has to be fetched
    // a second time.
    doll = main()->_figure.lock();
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->_partIds, nlohmann::json({3, 2}));
    EXPECT_EQ(doll->_decIds, nlohmann::json({31, 21, 51}));
    EXPECT_NE(doll->desk(), nullptr);
    popup = open();
    ASSERT_NE(popup, nullptr);
    // The popup's doll starts from the look of the one on the desk, not from the default {31, 21}.
    EXPECT_EQ(popup->_figure->decIds(), (std::vector<int>{31, 21, 51}));
    EXPECT_EQ(popup->_figure->_partIds, (std::vector<int>{3, 2}));
}

}  // namespace
