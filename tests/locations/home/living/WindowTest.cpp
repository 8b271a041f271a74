/*
 * Checks how the curtains of two windows, their light and the home's mask change together, and
 * what the sills accept. A tap starts a run of curtain pictures, and only at its end does the
 * status change and the mask move by 6. Calling changeStatus directly skips the run and moves the
 * mask at once. The mask belongs to the root and is shared by both windows, so each expected value
 * depends on the toggles before it.
 */
#include <algorithm>

#include "LivingFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_home/app/home/node/S_kitchen_window.h"
#include "locations/korvel_home/app/home/node/S_livingroom_window.h"

namespace {

using korvel_home::S_kitchen_window;
using korvel_home::S_livingroom_window;

constexpr double kFrame = 1.0 / 60;
// Frames 1 to 6, then the stretch and its return.
constexpr double kCurtainRun = 6 * S_kitchen_window::kFrameTime + 2 * S_kitchen_window::kStretchTime;

class WindowTest : public livingtest::LivingTest {
protected:
    S_kitchen_window* kitchen() const { return h.as<S_kitchen_window>("S_kitchen_window"); }
    S_livingroom_window* living() const { return h.as<S_livingroom_window>("S_livingroom_window"); }
    int mask() const { return h.root()->maskOpacity(); }
    // A tap on a window, with the world scrolled so that the window is on screen.
    void tapWindow(S_kitchen_window* w) {
        // For a window at x 1000 this asks for a scroll to -700, which brings it to 300 in the
        // view. The centre is taken afterwards, because scrolling changes world positions.
        h.root()->scrollTo(-(w->getPositionX() - 300), 0);
        const engine::Vec2 p = h.centreOf(*w);
        ASSERT_EQ(frontAt(p), w) << (frontAt(p) ? frontAt(p)->_typeName : "");
        h.tap(p);
    }
    // Returns only after the run is over. Without the wait the status and the mask would still be
    // the old ones, and a further tap on the same window would be ignored.
    void toggle(S_kitchen_window* w) {
        tapWindow(w);
        h.wait(kCurtainRun + 2 * kFrame);
    }
};

TEST_F(WindowTest, EachClosedCurtainDarkensTheHomeBySix) {
    // Both open on entry with the mask at 0: it stays at 0.
    EXPECT_EQ(mask(), 0);
    toggle(kitchen());
    EXPECT_EQ(mask(), 6);
    toggle(living());
    EXPECT_EQ(mask(), 12);
    toggle(kitchen());
    toggle(living());
    EXPECT_EQ(mask(), 0);
    // Opening an open window never takes the mask below 0.
    living()->changeStatus(S_kitchen_window::kOpen);
    EXPECT_EQ(mask(), 0);
}

TEST_F(WindowTest, TheCurtainRunsBeforeTheStatusChangesAndIgnoresTapsMeanwhile) {
    S_kitchen_window* w = kitchen();
    tapWindow(w);
    // _canTouch is the lock for the run: cleared by the tap at once and set again at the end,
    // while _status keeps its old value in between.
    EXPECT_FALSE(w->_canTouch);
    EXPECT_EQ(w->_status, S_kitchen_window::kOpen);
    h.wait(0.2);
    tapWindow(w);  // during the 0.38 s run: ignored
    EXPECT_EQ(w->_status, S_kitchen_window::kOpen);
    EXPECT_LT(w->_light->getOpacity(), 255);  // fading down
    EXPECT_EQ(mask(), 0);
    // Had the second tap restarted the run, it would end at 0.2 + 0.38 = 0.58 s and the status
    // would still be kOpen here.
    h.wait(kCurtainRun - 0.2 + 2 * kFrame);
    EXPECT_EQ(w->_status, S_kitchen_window::kClosed);
    EXPECT_TRUE(w->_canTouch);
    EXPECT_EQ(w->_myInfo->params["status"], 2);
    EXPECT_EQ(w->_light->getOpacity(), S_kitchen_window::kClosedLight);
    EXPECT_EQ(w->_curtain->getPictureName(), "home/static/window/curtain/frame/6.png");
    EXPECT_DOUBLE_EQ(w->_curtain->getScaleX(), 1.1);
    EXPECT_DOUBLE_EQ(w->_curtain->getScaleY(), 1.45);
    EXPECT_EQ(mask(), 6);

    // Opening runs the frames backwards and brings the light back.
    toggle(w);
    EXPECT_EQ(w->_status, S_kitchen_window::kOpen);
    EXPECT_EQ(w->_light->getOpacity(), S_kitchen_window::kOpenLight);
    EXPECT_EQ(w->_curtain->getPictureName(), "home/static/window/curtain/frame/1.png");
}

TEST_F(WindowTest, WindowsRestoredClosedDimTheirLightAndStepTheMaskOnce) {
    toggle(kitchen());
    toggle(living());
    reload();
    // The cast gives both elements one type, without which the braced list could not be looped
    // over.
    for (S_kitchen_window* w : {kitchen(), static_cast<S_kitchen_window*>(living())}) {
        EXPECT_EQ(w->_status, S_kitchen_window::kClosed);
        EXPECT_EQ(w->_light->getOpacity(), S_kitchen_window::kClosedLight);
        EXPECT_EQ(w->_curtain->getPictureName(), "home/static/window/curtain/frame/6.png");
    }
    // Two steps of 6. A mask of 0 would mean that the restored windows had not stepped it, 24 that
    // each had done so twice.
    EXPECT_EQ(mask(), 12);
    // Both windows are on the day-and-night lists, and the hooks change nothing.
    auto listed = [](const std::vector<std::weak_ptr<common::StaticNode>>& list, const common::StaticNode* w) {
        // An expired entry locks to null and so cannot match a live window.
        return std::any_of(list.begin(), list.end(), [w](const auto& e) { return e.lock().get() == w; });
    };
    for (const common::StaticNode* w : {static_cast<common::StaticNode*>(kitchen()), static_cast<common::StaticNode*>(living())}) {
        EXPECT_TRUE(listed(korvel_home::Main::current()->_night_S_node, w));
        EXPECT_TRUE(listed(korvel_home::Main::current()->_dust_S_node, w));
    }
    kitchen()->night();
    kitchen()->dust();
    EXPECT_EQ(kitchen()->_status, S_kitchen_window::kClosed);
}

TEST_F(WindowTest, TheMaskNeverLeavesItsRange) {
    // Near its top, a closing window stops at 255; near its bottom, an opening one at 0.
    h.root()->setMaskOpacity(252);
    kitchen()->changeStatus(S_kitchen_window::kClosed);
    EXPECT_EQ(mask(), 255);
    living()->changeStatus(S_kitchen_window::kClosed);
    EXPECT_EQ(mask(), 255);
    kitchen()->changeStatus(S_kitchen_window::kOpen);
    // The part cut off at the top is not remembered: closing added only 3 to 252, yet opening
    // takes away the full 6.
    EXPECT_EQ(mask(), 249);
    h.root()->setMaskOpacity(3);
    living()->changeStatus(S_kitchen_window::kOpen);
    EXPECT_EQ(mask(), 0);
}

TEST_F(WindowTest, TheSillsTakeSmallItems) {
    struct Case {
        bool kitchenWindow;
        engine::Vec2 ref;
        engine::Size size;
        bool onSill;
        double x;  // where its bottom centre rests
        double y;
    };
    // The kitchen sill takes a height of 99 but not 100 and holds x between 40 and 230. The
    // living-room sill takes 29 but not 99 and holds x between 10 and 270, so x 300 rests at 230
    // on one and at 270 on the other.
    const Case cases[] = {
        {true, {100, 60}, {20, 99}, true, 100, 15},  {true, {0, 60}, {20, 20}, true, 40, 15},
        {true, {300, 60}, {20, 20}, true, 230, 15},  {true, {100, 60}, {20, 100}, false, 0, 0},
        {false, {100, 60}, {20, 29}, true, 100, 18}, {false, {100, 60}, {20, 99}, false, 0, 0},
        {false, {0, 60}, {20, 20}, true, 10, 18},    {false, {300, 60}, {20, 20}, true, 270, 18},
    };
    for (const Case& c : cases) {
        S_kitchen_window* w = c.kitchenWindow ? kitchen() : living();
        common::DynamicNode* item = itemAt(*w, c.ref, c.size);
        // True for items too tall as well: the drop counts as handled, and only the parent tells
        // whether the sill kept the item.
        EXPECT_TRUE(w->staticJudgeNode(*item, false));
        EXPECT_EQ(item->getParent() == w, c.onSill) << w->_categoryName << " " << c.ref.x << " h " << c.size.height;
        if (!c.onSill) continue;
        EXPECT_NEAR(restingPoint(*item).x, c.x, 1e-9) << c.ref.x;
        EXPECT_NEAR(restingPoint(*item).y, c.y, 1e-9) << c.ref.x;
    }
    // A character falls to the floor beneath it.
    common::RoleNode* r = roleAt(*kitchen(), {100, 60});
    EXPECT_TRUE(kitchen()->staticJudgeNode(*r, false));
    EXPECT_NE(r->getParent(), kitchen());
}

}  // namespace
