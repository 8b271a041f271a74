/*
 * Runs a bean grinder through grinding, its fallback without a usable screen, and the fitting of a
 * filter screen. A tap always starts from two conditions, beans in the grinder and a powder-free
 * screen in its place; with both, the beans become powder in the screen. _isTouch stays set while
 * the grinder rattles and blocks further taps, so the tests wait out the rattle before they go on.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/D_filterScreen.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bean_grinder.h"

namespace {

using korvel_diyroom::D_filterScreen;
using korvel_diyroom::S_bean_grinder;

class DiyBeanGrinderTest : public diyroomtest::PlayTest {
protected:
    // The grinder as its layout record builds it, with or without beans and a screen.
    S_bean_grinder* grinder(bool beans = true, bool screen = true, int screenStatus = 1) {
        nlohmann::json child = nlohmann::json::array();
        if (screen)
            child.push_back({{"node", "D_filterScreen"},
                             {"params",
                              {{"imgName", "diyroom/dynamic/filterScreen/1.png"}, {"imgPre", "diyroom/dynamic/filterScreen/"},
                               {"position", {29.1, 0.2}}, {"z", 1}, {"status", screenStatus}}}});
        // The cover is added in every setup, so only the beans and the screen vary between tests.
        child.push_back({{"node", "D_cover"},
                         {"params", {{"imgName", "diyroom/dynamic/cover.png"}, {"position", {31.0, 95.9}},
                                     {"matchName", "s_bean_grinder"}}}});
        return build<S_bean_grinder>("S_bean_grinder", {1500, 150}, {{"flipLock", true}, {"ishavebean", beans}, {"tag", 2}},
                                     child);
    }
    static D_filterScreen* screen(const engine::Node& g) {
        // Returns the first screen the grinder holds, or null if it holds none.
        auto screens = held<D_filterScreen>(g, "D_filterScreen");
        return screens.empty() ? nullptr : screens.front();
    }
    // Calls the touch handler directly, so neither the position nor the size of the grinder
    // matters.
    static void tap(S_bean_grinder& g) { g.onTouchBegan2(0, 0, {}); }
};

TEST_F(DiyBeanGrinderTest, GrindingRattlesForItsTimeAndTurnsTheBeansIntoPowder) {
    S_bean_grinder* g = grinder();
    ASSERT_TRUE(g->_isPut);
    EXPECT_TRUE(g->_coffee->isVisible());
    EXPECT_EQ(g->getOpacity(), 0);  // drawn from its parts
    // Read before the tap, because the rattle moves the grinder and must bring it back to this x.
    const double x = g->getPositionX();
    tap(*g);
    EXPECT_EQ(plays(S_bean_grinder::kGrindSound), 1);
    EXPECT_FALSE(g->_ishavebean);
    EXPECT_FALSE(g->_coffee->isVisible());
    ASSERT_NE(screen(*g), nullptr);
    EXPECT_TRUE(screen(*g)->_powderShow);
    EXPECT_EQ(screen(*g)->getPictureName(), "diyroom/dynamic/filterScreen/2.png");
    EXPECT_EQ(screen(*g)->_myInfo->params["status"], D_filterScreen::kPowder);
    h.wait(0.05);
    EXPECT_NEAR(g->getPositionX(), x - 2, 1e-6);  // rattling
    tap(*g);  // during the rattle: ignored
    EXPECT_EQ(plays(S_bean_grinder::kGrindSound), 1);
    // 1.35 s after the tap, still within the 1.42 s of moves; the next wait reaches 1.55 s, which
    // leaves room for the frame rounding.
    h.wait(1.3);
    EXPECT_TRUE(g->_isTouch);
    // 1.42 s of moves; the frames round each 0.03 s move up to two frames.
    h.wait(0.2);
    EXPECT_FALSE(g->_isTouch);
    EXPECT_NEAR(g->getPositionX(), x, 1e-6);
    // Having no beans stops the tap entirely, unlike a missing screen, with which the grinder
    // still rattles.
    tap(*g);  // no beans left: nothing
    EXPECT_EQ(plays(S_bean_grinder::kGrindSound), 1);
    EXPECT_FALSE(g->_isTouch);

    revisit();
    auto* again = h.as<S_bean_grinder>("S_bean_grinder");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->_ishavebean);
    EXPECT_FALSE(again->_coffee->isVisible());
    EXPECT_TRUE(screen(*again)->_powderShow);
}

TEST_F(DiyBeanGrinderTest, WithoutAPowderFreeScreenItRattlesAndKeepsItsBeans) {
    // The first pass has no screen at all, the second one already full of powder; neither can take
    // new powder, so the beans must stay.
    for (const bool withScreen : {false, true}) {
        S_bean_grinder* g = grinder(true, withScreen, D_filterScreen::kPowder);
        tap(*g);
        EXPECT_TRUE(g->_isTouch) << withScreen;
        EXPECT_TRUE(g->_ishavebean) << withScreen;
        h.wait(1.5);
        g->removeFromParent();
    }
    // Counted over both passes, one sound each.
    EXPECT_EQ(plays(S_bean_grinder::kGrindSound), 2);
}

TEST_F(DiyBeanGrinderTest, ItTakesOneFilterScreenAtItsPlaceAndNothingElse) {
    S_bean_grinder* g = grinder(true, false);
    EXPECT_FALSE(g->_isPut);
    auto* first = dynamic_cast<D_filterScreen*>(
        itemAt(*g, {50, 90}, {44, 14}, "D_filterScreen", {{"imgPre", "diyroom/dynamic/filterScreen/"}}));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(g->staticJudgeNode(*first));
    EXPECT_EQ(first->getParent(), g);
    EXPECT_TRUE(g->_isPut);
    // The parent and _isPut change at once, but the screen gets time to reach its place from where
    // it was dropped.
    h.wait(0.5);
    const engine::Vec2 b = bottomIn(*g, *first);
    EXPECT_NEAR(b.x, S_bean_grinder::kScreenPlace.x, 1e-6);
    EXPECT_NEAR(b.y, S_bean_grinder::kScreenPlace.y, 1e-6);
    EXPECT_EQ(first->getLocalZOrder(), S_bean_grinder::kScreenZ);

    common::DynamicNode* second = itemAt(*g, {30, 40}, {44, 14}, "D_filterScreen");
    // Refused because the place is taken: the same node, not moved in between, is accepted below
    // once the first screen has been touched.
    EXPECT_FALSE(g->staticJudgeNode(*second));
    common::DynamicNode* toy = itemAt(*g, {30, 40}, {20, 20});
    EXPECT_FALSE(g->staticJudgeNode(*toy));
    g->nodeTouchBegan(*first);  // taken out: a screen goes in again
    EXPECT_FALSE(g->_isPut);
    EXPECT_TRUE(g->staticJudgeNode(*second));
}

}  // namespace
