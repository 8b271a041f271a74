/*
 * Checks a drawer built into a cupboard or cabinet: how a tap slides it, what it accepts while
 * out, and what survives leaving the room. The tests call the touch and judge methods directly and
 * move time on with h.wait, so the waits must match the length of the slide. A tap toggles the
 * drawer, which makes the starting state matter: a fresh or revisited drawer is in, and slide()
 * has to run before an item can be dropped inside. The mask works the other way round, taking
 * drops while the drawer is in and standing aside while it is out.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"

namespace {

using korvel_diyroom::S_drawer;

class DiyDrawerTest : public diyroomtest::PlayTest {
protected:
    // Cupboard 1 with its drawer, as its catalogue row builds it.
    S_drawer* drawer() {
        auto* c = build<common::BaseFurniture>(
            "S_cupboard", {900, 100}, {{"tag", 1}},
            {{{"node", "S_drawer"},
              {"params",
               {{"tag", 1}, {"position", {84.8, 12.2}}, {"z", 4}, {"parentTag", 1}, {"imgPre", "diyroom/static/s_cupboard/1/"},
                {"drawerInfo",
                 {{"contentSize", {125, 95}}, {"dis", 35}, {"viewPos", {63.2, 39.5}}, {"rect", {15, 114, 45, 55}}}}}}}});
        return held<S_drawer>(*c, "S_drawer").front();
    }
    // Looks the drawer up again through the room after a revisit, since the test's earlier pointer
    // belongs to the previous visit. Null means that the cupboard or its drawer did not come back.
    S_drawer* drawerInRoom() {
        auto* c = h.as<common::BaseFurniture>("S_cupboard");
        if (!c) return nullptr;
        auto drawers = held<S_drawer>(*c, "S_drawer");
        return drawers.empty() ? nullptr : drawers.front();
    }
    // Measured in world units at the time of the call, so the point follows the drawer when it has
    // moved.
    static engine::Vec2 frontPoint(const S_drawer& d) {
        const engine::Rect b = d._top->getWorldBoundingBox();
        return {b.midX(), b.midY()};
    }
    // Toggles the drawer and waits out the move of about 0.4 s. Taps during the move are ignored,
    // so with a shorter wait the next slide() would do nothing.
    void slide(S_drawer& d) {
        const engine::Vec2 p = frontPoint(d);
        d.onTouchBegan2(p.x, p.y, {});
        h.wait(0.45);
    }
};

TEST_F(DiyDrawerTest, ATapSlidesTheDrawerOutAndBackWithItsSoundsAndTheMaskFollows) {
    S_drawer* d = drawer();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getContentSize(), (engine::Size{125, 95}));
    ASSERT_NE(d->_mask, nullptr);
    EXPECT_EQ(d->_mask->getContentSize(), (engine::Size{125, d->innerHeight()}));
    EXPECT_FALSE(d->_mask->_ignoreTouch);
    const engine::Vec2 p = frontPoint(*d);
    d->onTouchBegan2(p.x, p.y, {});
    EXPECT_EQ(plays(S_drawer::kOutSound), 1);
    d->onTouchBegan2(p.x, p.y, {});  // during the slide: ignored
    // The two waits bracket the end of the slide: still moving at 0.39 s, finished at 0.41 s.
    h.wait(0.39);
    EXPECT_TRUE(d->_isTouch);
    h.wait(0.02);
    EXPECT_FALSE(d->_isTouch);
    EXPECT_TRUE(d->isOut());
    // Out is lower by the catalogue row's dis: 12.2 - 35 = -22.8.
    EXPECT_NEAR(d->getPositionY(), 12.2 - 35, 1e-6);
    EXPECT_TRUE(d->_mask->_ignoreTouch);
    EXPECT_TRUE(d->_mask->_ignoreDetect);
    // The record keeps the pushed-in place.
    EXPECT_NEAR(d->_myInfo->params["position"][1].get<double>(), 12.2, 1e-6);
    slide(*d);
    EXPECT_EQ(plays(S_drawer::kInSound), 1);
    EXPECT_FALSE(d->isOut());
    EXPECT_NEAR(d->getPositionY(), 12.2, 1e-6);
    EXPECT_FALSE(d->_mask->_ignoreDetect);
}

// An item higher than 139.5 can still go in at 1/1.2 of its size: 150 becomes 125 and is taken,
// 168 becomes 140 and is refused. Width gets no such allowance: 126 is refused against the content
// width of 125, although 126 / 1.2 = 105 would fit. A toy dropped at y 100 comes to rest at 55,
// the last number of rect.
TEST_F(DiyDrawerTest, TheDropRule) {
    struct Case {
        const char* what;
        bool pulledOut;
        const char* type;
        engine::Vec2 at;
        engine::Size size;
        bool taken;
        double bottomY;   // where its bottom lies in the drawer (when taken)
        double scale;     // its scale then
    };
    // H, the inner height, is 39.5 + the inside picture's height (100): 139.5.
    const Case cases[] = {
        {"pushed in", false, "D_toy", {60, 50}, {30, 30}, false, 0, 1},
        {"a toy", true, "D_toy", {60, 50}, {30, 30}, true, 50, 1},
        {"clamped into the item box", true, "D_toy", {5, 100}, {30, 30}, true, 55, 1},
        {"clothes", true, "D_clothes", {60, 50}, {30, 30}, true, 10, 1 / 1.2},
        {"too high for the drawer's top: at y 6", true, "D_toy", {60, 50}, {30, 150}, true, 6, 1 / 1.2},
        {"too wide", true, "D_toy", {60, 50}, {126, 30}, false, 0, 1},
        {"too high", true, "D_toy", {60, 50}, {30, 168}, false, 0, 1},
        {"below the drawer", true, "D_toy", {60, -5}, {30, 30}, false, 0, 1},
    };
    for (const Case& c : cases) {
        S_drawer* d = drawer();
        if (c.pulledOut) slide(*d);
        common::DynamicNode* item = itemAt(*d, c.at, c.size, c.type);
        EXPECT_EQ(d->staticJudgeNode(*item), c.taken) << c.what;
        // The answer comes at once, but place and scale are compared after a second, when the item
        // has settled.
        h.wait(1);
        if (c.taken) {
            EXPECT_EQ(item->getParent(), d) << c.what;
            EXPECT_NEAR(bottomIn(*d, *item).y, c.bottomY, 1e-6) << c.what;
            EXPECT_NEAR(item->getScaleX(), c.scale, 1e-6) << c.what;
            EXPECT_TRUE(item->_ignoreDetect) << c.what;
        } else {
            EXPECT_NE(item->getParent(), d) << c.what;
        }
        // The drawer's parent is the cupboard, so this clears the whole piece and the next case
        // starts with a new, pushed-in drawer.
        d->getParent()->removeFromParent();
    }
}

TEST_F(DiyDrawerTest, APushedInDrawersMaskHandsTheDropToTheCupboard) {
    S_drawer* d = drawer();
    common::DynamicNode* toy = itemAt(*d, {60, 50}, {30, 30});
    EXPECT_TRUE(d->_mask->staticJudgeNode(*toy));  // the cupboard sends it to the floor in front
    EXPECT_NE(toy->getParent(), d);
    slide(*d);
    EXPECT_FALSE(d->_mask->staticJudgeNode(*toy));  // out: the mask takes nothing
    EXPECT_TRUE(d->judgeDetect(*toy));
}

TEST_F(DiyDrawerTest, ItemsStayInsideOverTwoVisitsAndTheDrawerComesBackPushedIn) {
    S_drawer* d = drawer();
    slide(*d);
    common::DynamicNode* toy = itemAt(*d, {60, 50}, {30, 30});
    ASSERT_TRUE(d->staticJudgeNode(*toy));
    h.wait(1);
    // The second round starts from a room that was itself restored, so a toy lost or doubled by
    // saving a restored drawer shows up in the count of one.
    for (int visit = 0; visit < 2; ++visit) {
        revisit();  // left pulled out
        S_drawer* again = drawerInRoom();
        ASSERT_NE(again, nullptr) << visit;
        EXPECT_FALSE(again->isOut()) << visit;
        EXPECT_NEAR(again->getPositionY(), 12.2, 1e-6) << visit;
        auto toys = held(*again, "D_toy");
        ASSERT_EQ(toys.size(), 1u) << visit;
        EXPECT_TRUE(toys.front()->_ignoreDetect) << visit;
        slide(*again);
    }
}

TEST_F(DiyDrawerTest, ATouchBesideTheFrontOfAnOpenDrawerGoesToTheItemInside) {
    S_drawer* d = drawer();
    slide(*d);
    // A tall toy lies with its top at the inner height, above the front picture.
    common::DynamicNode* toy = itemAt(*d, {60, 50}, {30, 60});
    ASSERT_TRUE(d->staticJudgeNode(*toy));
    h.wait(1);
    const engine::Rect b = toy->getWorldBoundingBox();
    // Guards the test itself: if the touch point lay on the front picture, the touch would count
    // as a tap on the drawer and prove nothing about the item.
    ASSERT_FALSE(d->_top->getWorldBoundingBox().containsPoint({b.midX(), b.maxY() - 1}));
    d->onTouchBegan2(b.midX(), b.maxY() - 1, {});
    EXPECT_EQ(d->_moveNode.lock().get(), toy);
    EXPECT_EQ(toy->getParent(), h.root());  // lifted out
    EXPECT_FALSE(toy->_ignoreDetect);
    EXPECT_TRUE(d->isOut());  // no slide
    d->onTouchEnded2(b.midX(), b.maxY() - 1, {});
    EXPECT_EQ(d->_moveNode.lock(), nullptr);
}

// With no drawerInfo there is no distance to slide and no item box, so the drawer must ignore taps
// and refuse items. With no parentTag either, it takes the tag of the piece that holds it.
TEST_F(DiyDrawerTest, ADrawerWithoutNumbersStaysShutAndTakesNothing) {
    auto* c = build<common::BaseFurniture>(
        "S_drawercabinet", {450, 200}, {{"tag", 9}},
        {{{"node", "S_drawer"}, {"params", {{"tag", 1}, {"position", {50, 20}}}}}});
    S_drawer* d = held<S_drawer>(*c, "S_drawer").front();
    EXPECT_EQ(d->_parentTag, 9);  // the holder's tag
    const engine::Vec2 p = frontPoint(*d);
    d->onTouchBegan2(p.x, p.y, {});
    // Longer than a full slide, so a drawer that did move would be out by now.
    h.wait(0.5);
    EXPECT_FALSE(d->isOut());
    EXPECT_EQ(plays(S_drawer::kOutSound), 0);
    common::DynamicNode* toy = itemAt(*d, {50, 30}, {20, 20});
    EXPECT_FALSE(d->staticJudgeNode(*toy));
}

}  // namespace
