/*
 * Opens and closes the nursery's drawers, puts items into them and into a toy box, and checks
 * where the items end up and at what scale. A drawer has a front that is tapped and a mask that
 * also receives taps and drops, and the mask steps aside while the drawer is open. A tap during a
 * slide is refused, so the tests wait after each one. Most tests call the nodes directly; the last
 * goes through real touches.
 */
#include "NurseryFixture.h"
#include "locations/korvel_nursery/app/nursery/node/S_box.h"
#include "locations/korvel_nursery/app/nursery/node/S_drawer.h"

namespace {

using korvel_nursery::S_box;
using korvel_nursery::S_drawer;
using nurserytest::NurseryTest;

class DrawerAndToyBoxTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    // Several drawers may share a tag; this returns the first in the harness's numbering, or
    // nullptr if none matches.
    S_drawer* drawer(int tag) const {
        for (int n = 1; auto* d = h.as<S_drawer>("S_drawer", n); ++n)
            if (d->_tag == tag) return d;
        return nullptr;
    }
    // Taps the drawer's front and lets the slide end.
    void tapFront(S_drawer& d) {
        const engine::Vec2 p = d._top->getWorldBoundingBox().center();
        EXPECT_TRUE(d.onTouchBegan2(p.x, p.y, {}));
        // Without this wait a second tap would meet the drawer still sliding and be refused.
        h.wait(0.5);
    }
    // Screen points per unit of the drawer.
    static double unit(const engine::Node& on) { return on.getWorldBoundingBox().size.width / on.getContentSize().width; }
    // Makes a new box directly under the root, so the test starts with one whose contents it
    // controls.
    S_box* toyBox() {
        auto rec = common::Record::make("S_box", {{"position", {700, 40}}});
        return dynamic_cast<S_box*>(common::ZimoTool::instance().loadUI(rec, h.root()).get());
    }
};

TEST_F(DrawerAndToyBoxTest, ADrawerSlidesOpenByTwiceItsDistanceAndBackExactly) {
    // Travel is twice the drawer's distance: 60 means a distance of 30, and 26 one of 13.
    for (auto [tag, travel] : {std::pair{1, 60.0}, std::pair{2, 26.0}}) {
        SCOPED_TRACE(tag);
        S_drawer* d = drawer(tag);
        ASSERT_NE(d, nullptr);
        const double closedY = d->getPositionY();
        // Closed, the mask is open to detection; once the drawer is out it must ignore both
        // detection and touches, or it would get in the way of the contents.
        EXPECT_FALSE(d->_mask->_ignoreDetect);
        tapFront(*d);
        EXPECT_TRUE(d->isOpen());
        EXPECT_NEAR(d->getPositionY(), closedY - travel, 1e-6);
        EXPECT_TRUE(d->_mask->_ignoreDetect);
        EXPECT_TRUE(d->_mask->_ignoreTouch);
        tapFront(*d);
        EXPECT_FALSE(d->isOpen());
        // Checked more tightly than the open position, since an error left by each closing would
        // add up over many slides.
        EXPECT_NEAR(d->getPositionY(), closedY, 1e-9);
        EXPECT_FALSE(d->_mask->_ignoreTouch);
    }
    EXPECT_EQ(plays(S_drawer::kOpenSound), 2);
    EXPECT_EQ(plays(S_drawer::kCloseSound), 2);
}

TEST_F(DrawerAndToyBoxTest, ATapBesideTheFrontOrDuringASlideDoesNothing) {
    S_drawer* d = drawer(1);
    const engine::Rect front = d->_top->getWorldBoundingBox();
    // Two points left of the front's edge. The mask must apply the same limit as the drawer, and a
    // tap it accepts opens the drawer just the same.
    EXPECT_FALSE(d->onTouchBegan2(front.minX() - 2, front.midY(), {}));
    EXPECT_FALSE(d->_mask->onTouchBegan2(front.minX() - 2, front.midY(), {}));
    EXPECT_FALSE(d->isOpen());
    EXPECT_TRUE(d->_mask->onTouchBegan2(front.midX(), front.midY(), {}));
    EXPECT_TRUE(d->isOpen());
    EXPECT_FALSE(d->onTouchBegan2(front.midX(), front.midY(), {}));  // still sliding
    h.wait(0.5);
    EXPECT_TRUE(d->isOpen());
}

TEST_F(DrawerAndToyBoxTest, OpenDrawersPlaceItemsByVariant) {
    struct Case {
        const char* what;
        int tag;
        engine::Size size;  // in the drawer's units
        const char* type;
        double y;
        bool shrunk;
    };
    // In the cabinet drawer height decides: 50 is shrunk and rests at 80, while 20 keeps its size
    // and rests at 110. In the wash-stand drawer the type can change the resting height.
    const Case cases[] = {
        {"cabinet drawer, 50 high", 1, {20, 50}, "D_toy", 80, true},
        {"cabinet drawer, small", 1, {20, 20}, "D_toy", 110, false},
        // The wash-stand drawer is so shallow that whatever it takes counts as big.
        {"wash-stand drawer, small", 2, {10, 10}, "D_toy", 10, true},
        {"wash-stand drawer, clothes", 2, {10, 10}, "D_clothes", 10, true},
        {"wash-stand drawer, drumstick", 2, {10, 10}, "D_drumstick", 82, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_drawer* d = drawer(c.tag);
        tapFront(*d);
        // freshAt takes sizes in screen points, so sizes in drawer units are multiplied by this
        // factor.
        const double u = unit(*d);
        common::DynamicNode* node = freshAt(*d, {40, 30}, {c.size.width * u, c.size.height * u}, c.type);
        EXPECT_TRUE(d->staticJudgeNode(*node, false));
        h.wait(1);
        ASSERT_EQ(node->getParent(), d);
        EXPECT_NEAR(node->getPositionY(), c.y, 1e-6);
        const double shrink = S_drawer::variant(c.tag).shrink;
        // The node's scale is relative to the drawer, so multiplying by the drawer's _size gives
        // its real size. A node of _size 1 with a shrink of 2, for instance, would have to come to
        // 0.5.
        EXPECT_NEAR(node->getScaleX() * d->_size, c.shrunk ? node->_size / shrink : node->_size, 1e-6);
        h.leave();
    }
}

TEST_F(DrawerAndToyBoxTest, ClosedDrawersTakeNoDropsAndTheWashStandsSendsThemToTheFloor) {
    S_drawer* cabinetDrawer = drawer(1);
    common::DynamicNode* toy = freshAt(*cabinetDrawer, {40, 30}, {20, 20});
    EXPECT_FALSE(cabinetDrawer->staticJudgeNode(*toy, false));
    EXPECT_FALSE(cabinetDrawer->_mask->staticJudgeNode(*toy, false));

    S_drawer* washDrawer = drawer(2);
    common::DynamicNode* other = freshAt(*washDrawer, {40, 10}, {20, 20});
    EXPECT_FALSE(washDrawer->staticJudgeNode(*other, false));
    // True here means that the drop was dealt with, not that the drawer kept it: the item ends up
    // under the root, on the floor.
    EXPECT_TRUE(washDrawer->_mask->staticJudgeNode(*other, false));
    h.wait(1);
    EXPECT_EQ(other->getParent(), h.root());
}

TEST_F(DrawerAndToyBoxTest, ThingsPutInADrawerAreThereClosedAfterTheNextEntry) {
    S_drawer* d = drawer(2);
    tapFront(*d);
    common::DynamicNode* toy = freshAt(*d, {40, 30}, {10, 10});
    ASSERT_TRUE(d->staticJudgeNode(*toy, false));
    h.wait(1);
    comeBack();
    h.wait(0.4);
    S_drawer* again = drawer(2);
    // The drawer was left open, yet comes back closed. Its contents are saved but its open state
    // is not.
    EXPECT_FALSE(again->isOpen());
    std::vector<common::DynamicNode*> items;
    for (const auto& c : again->getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(c.get()); o && o->isItem()) items.push_back(o);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(again->canTakeOut(*items[0]));
}

TEST_F(DrawerAndToyBoxTest, TheToyBoxTakesUpToTwentySmallItemsAndNoCharacters) {
    S_box* box = toyBox();
    ASSERT_NE(box, nullptr);
    const double u = unit(*box);
    struct Case {
        const char* what;
        double width;
        const char* type;
        bool taken;
    };
    // The limit is 160 box units, inclusive. The character is only 40 wide, so it is refused for
    // what it is, not for its size.
    const Case cases[] = {
        {"160 wide", 160, "D_toy", true},
        {"161 wide", 161, "D_toy", false},
        {"character", 40, "R_role", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* node = freshAt(*box, {97, 60}, {c.width * u, 20 * u}, c.type, {{"name", "9"}});
        EXPECT_EQ(box->staticJudgeNode(*node, false), c.taken);
        if (c.taken) {
            h.wait(1);
            EXPECT_TRUE(node->_ignoreDetect);
            EXPECT_GE(node->getPositionY(), 5);
            // Stored items are hidden from detection; being touched again must undo that, or the
            // item would stay undetectable outside the box.
            box->nodeTouchBegan(*node);
            EXPECT_FALSE(node->_ignoreDetect);
        }
    }
    // The 160-wide item is already inside, so this tops the box up rather than adding a full set.
    // The assertion also ends the loop on a refusal, which would otherwise never raise the count.
    while (common::ZimoTool::instance().getNodeChildNum(*box) < S_box::kMaxItems) {
        common::DynamicNode* n = freshAt(*box, {97, 60}, {10 * u, 10 * u});
        ASSERT_TRUE(box->staticJudgeNode(*n, false));
    }
    // Same size and place as the items just accepted, so only the full box can be the reason for
    // refusing it.
    common::DynamicNode* extra = freshAt(*box, {97, 60}, {10 * u, 10 * u});
    EXPECT_FALSE(box->staticJudgeNode(*extra, false));
}

}  // namespace

// Through touches, as a child plays: the top drawer opened by a tap on its front slides
// out over the middle one; its toy is taken out onto the floor and carried back in, and
// the middle drawer's mask neither takes the finger nor opens its own drawer.
TEST_F(DrawerAndToyBoxTest, AToyTakenOutOfTheTopDrawerGoesBackIntoItByTouch) {
    // Cabinet drawers overlap when open, so the one with the highest z order is chosen; the others
    // would be partly covered.
    S_drawer* top = nullptr;
    for (int n = 1; auto* d = h.as<S_drawer>("S_drawer", n); ++n)
        if (d->_tag == S_drawer::kCabinet && (!top || d->getLocalZOrder() > top->getLocalZOrder())) top = d;
    ASSERT_NE(top, nullptr);
    const engine::Vec2 c = top->getWorldBoundingBox().center();
    // Brings the drawer's centre to x 640. World positions read before this are out of date, so
    // the front is measured again for the tap.
    h.root()->scrollBy(640 - c.x);
    h.tap(top->_top->getWorldBoundingBox().center());
    h.wait(0.5);
    ASSERT_TRUE(top->isOpen());
    common::DynamicNode* toy = nullptr;
    for (const auto& ch : top->getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(ch.get()); o && o->isItem()) toy = o;
    ASSERT_NE(toy, nullptr);
    std::vector<S_drawer*> others;
    for (int n = 1; auto* d = h.as<S_drawer>("S_drawer", n); ++n)
        if (d != top) others.push_back(d);

    // Measured with the drawer already out. It stays out, so the same rectangle serves for the way
    // back.
    const engine::Rect tray = top->getWorldBoundingBox();
    const engine::Vec2 grip = toy->getWorldBoundingBox().center();
    h.drag(grip, {tray.minX() - 200, 60});
    h.wait(1);
    ASSERT_NE(toy->holder().get(), top);
    for (S_drawer* d : others) EXPECT_FALSE(d->isOpen());

    const engine::Rect out = toy->getWorldBoundingBox();
    // The shift is worked out from the toy's bottom centre, though the finger holds its middle.
    // With a tray from y 100 to 300 the target is y 160, so a toy whose bottom is at 60 is carried
    // up by 100.
    h.drag(out.center(), out.center() + (engine::Vec2{tray.midX(), tray.minY() + 0.3 * tray.size.height} -
                                         engine::Vec2{out.midX(), out.minY()}));
    h.wait(1);
    EXPECT_EQ(toy->holder().get(), top);
    for (S_drawer* d : others) EXPECT_FALSE(d->isOpen());
}
