/*
 * Checks three bathroom fittings: a tissue box that supplies a new tissue whenever the hanging one
 * is pulled, lamps that switch by touch, and a carpet that scrolls the scene once a drag is long
 * enough. Tissues are followed both as nodes and as records, since a later visit has to show the
 * same ones in the same places. Helpers tell the tissue that can be pulled from the ones lying on
 * the box and from the picture drawn inside it. Anything touched must first be brought into view,
 * because touches use world positions.
 */
#include <algorithm>
#include <optional>

#include "WaterFixture.h"
#include "locations/korvel_home/app/home/node/S_carpet.h"
#include "locations/korvel_home/app/home/node/S_carton.h"
#include "locations/korvel_home/app/home/node/S_road_light.h"
#include "support/TouchPoint.h"

namespace {

using korvel_home::S_carpet;
using korvel_home::S_carton;
using korvel_home::S_road_light;

class BathroomFittingsTest : public watertest::WaterTest {
protected:
    S_carton* carton() { return h.as<S_carton>("S_carton"); }
    // The nodes go by the name S_ceiling_light although their class is S_road_light, and n counts
    // from 1.
    S_road_light* lamp(int n) { return h.as<S_road_light>("S_ceiling_light", n); }
    S_carpet* carpet() { return h.as<S_carpet>("S_carpet"); }
    // The tissue hanging under the box.
    common::DynamicNode* hangingTissue() {
        // Height tells the tissues apart: the hanging one rests at y -40, while one lying on the
        // top has a y above 0.
        for (auto* t : held(*carton(), "D_paper"))
            if (t->getPositionY() < 0) return t;
        return nullptr;
    }
    // Found by its z order of -200. It is separate from the D_paper that can be pulled, so the
    // hint can move it while the hanging tissue stays put.
    engine::Node* tissuePicture() {
        for (const auto& c : carton()->getChildren())
            if (c->getLocalZOrder() == -200) return c.get();
        return nullptr;
    }
};

TEST_F(BathroomFittingsTest, TheTissueBoxTakesSmallThingsOnItsTop) {
    struct Case {
        const char* what;
        engine::Size size;
        engine::Vec2 ref;
        std::optional<engine::Vec2> rest;  // nothing: refused
    };
    // The resting y is at most 10, so a drop at 20 comes down to 10 and one at 7 stays. An item 30
    // wide dropped at x 10 moves to 20, one wider than 55 goes to x 32.5 wherever it was dropped,
    // and one wider than 65 is refused.
    const Case cases[] = {
        {"on the top", {30, 20}, {30, 20}, engine::Vec2{30, 10}},
        {"low at the left", {30, 20}, {10, 7}, engine::Vec2{20, 7}},
        {"wider than 55: the middle of the top", {60, 20}, {30, 8}, engine::Vec2{32.5, 8}},
        {"just under 65 wide", {64.9, 20}, {40, 30}, engine::Vec2{32.5, 10}},
        {"more than 65 wide", {65.1, 20}, {40, 30}, std::nullopt},
        {"at y 5", {30, 20}, {30, 4.9}, std::nullopt},
        {"left of the box", {30, 20}, {-0.1, 20}, std::nullopt},
        {"right of the box", {30, 20}, {84.4 + 0.1, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*carton(), c.ref, c.size);
        EXPECT_EQ(carton()->staticJudgeNode(*item), c.rest.has_value()) << c.what;
        if (c.rest) {
            ASSERT_EQ(item->getParent(), carton()) << c.what;
            h.wait(0.3);
            EXPECT_NEAR(item->getPositionX(), c.rest->x, 1e-9) << c.what;
            EXPECT_NEAR(item->getPositionY(), c.rest->y, 1e-9) << c.what;
        } else {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
        }
        item->removeFromParent(true);
    }
    common::RoleNode* role = roleAt(*carton(), {40, 20});
    EXPECT_FALSE(carton()->staticJudgeNode(*role));
}

TEST_F(BathroomFittingsTest, PullingATissueMakesTheNextOneSlideIntoPlace) {
    EXPECT_EQ(main()->_carton.lock().get(), carton());
    common::DynamicNode* first = hangingTissue();
    ASSERT_NE(first, nullptr);
    bringIntoView(*carton());
    const engine::Rect box = first->getWorldBoundingBox();
    const engine::Vec2 grab{box.midX() - 30, box.minY() + 15};
    // Touching down is enough to pull the tissue: before any move it already belongs to the root,
    // and the box holds its successor.
    h.down(grab);
    ASSERT_EQ(first->getParent(), h.root());  // carried

    common::DynamicNode* next = hangingTissue();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->_tag, S_carton::kPaperTag);
    EXPECT_EQ(particles(*carton(), "chouzhilz"), 1);
    // Its path: down to -46, up to -36, and to rest at -40, where its record says it is.
    double lowest = 0, highest = -100;
    for (int i = 0; i < 30; ++i) {
        h.frames(1);
        lowest = std::min(lowest, next->getPositionY());
        // Heights count towards the upper turn only after -46 has been reached. Otherwise those
        // passed on the way down would be taken for it.
        if (lowest <= -46 + 1e-9) highest = std::max(highest, next->getPositionY());
        EXPECT_NEAR(next->getPositionX(), 49, 1e-9);
    }
    // The tolerance of 1e-9 needs a frame that lands on the turning point itself, so stepping past
    // it between two frames would fail here.
    EXPECT_NEAR(lowest, -46, 1e-9);
    EXPECT_NEAR(highest, -36, 1e-9);
    EXPECT_NEAR(next->getPositionY(), -40, 1e-9);
    EXPECT_EQ(common::Params::point(next->_myInfo->params, "position", {}), (engine::Vec2{49, -40}));
    EXPECT_DOUBLE_EQ(carton()->getScaleX(), 1);  // the bounce is over

    // The drawn tissue goes where the child lets it go.
    h.move({grab.x - 60, 60});
    h.up({grab.x - 60, 60});
    h.wait(1);
    EXPECT_EQ(first->getParent(), h.root());
    // The node tree and the record tree are separate, so a tissue that moved in one must be shown
    // to have moved in the other.
    EXPECT_TRUE(h.root()->_myInfo->hasChild(first->_myInfo.get()));

    // One after another: every drawn tissue stays, a new one each time.
    common::ZimoTool::instance().pickNode(*next);
    next->placeFloor();
    h.wait(1);
    ASSERT_NE(hangingTissue(), nullptr);
    EXPECT_NE(hangingTissue(), next);
    revisit();
    int tissues = 0;
    for (int n = 1; h.object("D_paper", n); ++n) ++tissues;
    // Two drawn tissues on the floor and the one hanging under the box.
    EXPECT_EQ(tissues, 3);
    ASSERT_EQ(held(*carton(), "D_paper").size(), 1u);
    EXPECT_NEAR(hangingTissue()->getPositionY(), -40, 1e-9);
}

TEST_F(BathroomFittingsTest, ATissueCountsOnceAndOneOnTheTopIsNotDrawnAgain) {
    common::DynamicNode* first = hangingTissue();
    common::ZimoTool::instance().pickNode(*first);
    ASSERT_EQ(held(*carton(), "D_paper").size(), 1u);  // the next one
    // The tissue reporting its own pull as well makes no second one.
    carton()->drawPaper(*first);
    EXPECT_EQ(held(*carton(), "D_paper").size(), 1u);

    // Made small enough for the top: 30 by 20 at {30, 20} is a size and place that the box
    // accepts.
    first->setContentSize({30, 20});
    putAt(*first, *carton(), {30, 20});
    ASSERT_TRUE(carton()->staticJudgeNode(*first));
    h.wait(0.5);
    // The one lying on the top and the one hanging below it.
    ASSERT_EQ(held(*carton(), "D_paper").size(), 2u);
    common::ZimoTool::instance().pickNode(*first);  // lifted off the top, not out of the box
    // Only the hanging tissue is left. Had lifting the other counted as a pull, a further one
    // would have appeared and made it two.
    EXPECT_EQ(held(*carton(), "D_paper").size(), 1u);
}

TEST_F(BathroomFittingsTest, TheHintBobsOnlyTheTissuePictureAndEndsWhereItBegan) {
    engine::Node* picture = tissuePicture();
    ASSERT_NE(picture, nullptr);
    const engine::Vec2 start = picture->getPosition();
    const engine::Vec2 tissueAt = hangingTissue()->getPosition();
    auto* box = dynamic_cast<S_carton*>(main()->_carton.lock().get());
    ASSERT_NE(box, nullptr);
    box->paperGuide();
    h.wait(0.1);
    EXPECT_GT(picture->getPositionY(), start.y + 10);
    box->paperGuide();  // a second hint on top of the first still comes back
    // The second hint began while the picture was more than 10 above its place. Taking that height
    // as its own start would leave the picture too high for good.
    h.wait(1);
    EXPECT_NEAR(picture->getPositionY(), start.y, 1e-9);
    EXPECT_EQ(hangingTissue()->getPosition(), tissueAt);
}

TEST_F(BathroomFittingsTest, TheLampsSwitchOneByOneAndAreRestoredOnTheNextVisit) {
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(lamp(n), nullptr);
        EXPECT_FALSE(lamp(n)->isOn());
        EXPECT_FALSE(lamp(n)->_light->isVisible());
        EXPECT_TRUE(lamp(n)->_ignoreDetect);
    }
    bringIntoView(*lamp(2));
    h.tap(h.centreOf(*lamp(2)));
    EXPECT_TRUE(lamp(2)->isOn());
    EXPECT_EQ(lamp(2)->getPictureName(), "home/static/lamp2/1_1.png");
    EXPECT_TRUE(lamp(2)->_light->isVisible());
    EXPECT_EQ(plays(S_road_light::kOnSound), 1);
    // Three taps in all switch on, off and on again, which makes one off sound and leaves the lamp
    // lit.
    h.tap(h.centreOf(*lamp(2)));
    h.tap(h.centreOf(*lamp(2)));  // no debounce: each tap switches
    EXPECT_EQ(plays(S_road_light::kOffSound), 1);
    EXPECT_TRUE(lamp(2)->isOn());
    EXPECT_FALSE(lamp(1)->isOn());
    // Written into the record only when the scene begins to exit.
    EXPECT_EQ(lamp(2)->_myInfo->params["status"], 2);

    revisit();
    EXPECT_TRUE(lamp(2)->isOn());
    EXPECT_TRUE(lamp(2)->_light->isVisible());
    for (int n : {1, 3, 4}) EXPECT_FALSE(lamp(n)->isOn()) << n;
}

TEST_F(BathroomFittingsTest, TheCarpetScrollsTheSceneOnlyAfterA40UnitDrag) {
    EXPECT_TRUE(carpet()->_ignoreDetect);
    EXPECT_TRUE(carpet()->_isBright);
    EXPECT_DOUBLE_EQ(carpet()->_amplitude, 0.1);
    // The mat lies at the front of the floor, where the role bar would take the finger.
    test::hideRoleBar(h.root());
    bringIntoView(*carpet());
    const engine::Vec2 p0 = h.centreOf(*carpet());
    // Kept as the base for the scroll checks, so it has to be read after bringIntoView has moved
    // the root.
    const double x0 = h.root()->getPositionX();

    h.tap(p0);
    EXPECT_EQ(h.root()->getPositionX(), x0);
    EXPECT_EQ(particles(*carpet(), common::S_baseCarpet::kParticle), 1);

    h.down(p0);
    h.move(p0 + engine::Vec2{30, 0});
    h.move(p0 + engine::Vec2{39, 0});
    EXPECT_EQ(h.root()->getPositionX(), x0);
    EXPECT_FALSE(carpet()->_canDrag);
    h.move(p0 + engine::Vec2{45, 0});
    EXPECT_TRUE(carpet()->_canDrag);
    h.move(p0 + engine::Vec2{100, 0});
    h.up(p0 + engine::Vec2{100, 0});
    // The first 39 units are not made up for: the step from 39 to 45 scrolls 6 and the one from 45
    // to 100 scrolls 55, together 61.
    EXPECT_NEAR(h.root()->getPositionX(), x0 + 61, 1e-9);

    // The next touch must move 40 again.
    const double x1 = h.root()->getPositionX();
    // The carpet moved with the scene, so its centre is taken anew.
    const engine::Vec2 p1 = h.centreOf(*carpet());
    h.down(p1);
    // Touching down clears the permission left by the last drag, so a move of 30 stays below the
    // 40 needed and scrolls nothing.
    EXPECT_FALSE(carpet()->_canDrag);
    h.move(p1 + engine::Vec2{30, 0});
    h.up(p1 + engine::Vec2{30, 0});
    EXPECT_EQ(h.root()->getPositionX(), x1);
}

}  // namespace
