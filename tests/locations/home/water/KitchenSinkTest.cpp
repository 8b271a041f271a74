/*
 * Drives the kitchen sink of the home scene through whole visits and checks where dropped things
 * end up and how its water behaves. Items and characters are made on the world root, placed at a
 * point in the sink's units and handed straight to staticJudgeNode, so no drag is involved. The
 * water is started once by a real tap on screen and otherwise by waterFlowsOut, then ended by
 * stopWater or by leaving the home. Simulated time has to pass between a call and the checks on
 * its animation.
 */
#include <cmath>
#include <optional>

#include "WaterFixture.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_home/app/home/node/S_sink.h"
#include "common/bases/S_tap.h"

namespace {

using korvel_home::S_sink;
using common::S_tap;

class KitchenSinkTest : public watertest::WaterTest {
protected:
    S_sink* sink() { return h.as<S_sink>("S_sink"); }
    S_tap* tap() { return h.as<S_tap>("S_tap"); }
    // Locks the sink's weak reference, so the result is null once that wave has been destroyed. A
    // caller that keeps the returned pointer keeps the sprite alive.
    std::shared_ptr<engine::Sprite> wave(std::size_t i) { return sink()->_waves[i].node.lock(); }
};

TEST_F(KitchenSinkTest, TheDropBandsPlaceItemsOnTheLedgesInTheBasinInTheCabinetOrOnTheFloor) {
    struct Case {
        const char* what;
        engine::Size size;
        // Where the bottom middle of the item is let go, in the sink's own units.
        engine::Vec2 ref;
        const char* type;
        std::optional<engine::Vec2> rest;  // nothing: the floor in front of the sink
    };
    // Expected x values follow from half widths. On the right ledge a 40 wide item let go at 130
    // moves to 140, so its left edge sits at 120. In the basin the right edge stops at 141: width
    // 60 gives 111, width 40 gives 121 and width 100 gives 91.
    const Case cases[] = {
        {"narrow, right of 120, above 120: right ledge", {40, 40}, {150, 130}, "D_toy", engine::Vec2{150, 122}},
        {"right ledge, clamped from the left", {40, 40}, {130, 130}, "D_toy", engine::Vec2{140, 122}},
        {"left ledge", {30, 30}, {45, 150}, "D_toy", engine::Vec2{55, 122}},
        {"too wide for the left ledge: its middle", {60, 30}, {70, 150}, "D_toy", engine::Vec2{60, 122}},
        {"not narrow right of 120: the basin", {60, 40}, {150, 130}, "D_toy", engine::Vec2{111, 85}},
        {"narrow right of 120 but lower: the basin", {40, 40}, {150, 100}, "D_toy", engine::Vec2{121, 85}},
        {"a pot is never put on a ledge", {40, 40}, {60, 130}, "D_pot", engine::Vec2{60, 85}},
        {"between the ledges: the basin", {100, 40}, {100, 130}, "D_toy", engine::Vec2{91, 85}},
        {"between the ledges and wider than 125: the floor", {130, 40}, {100, 130}, "D_toy", std::nullopt},
        {"70 high in the basin: bottom 67 to 72", {40, 70}, {90, 60}, "D_toy", engine::Vec2{90, 67}},
        {"20 high in the basin: bottom 90 to 95", {40, 20}, {90, 100}, "D_toy", engine::Vec2{90, 95}},
        {"cabinet", {40, 20}, {60, 30}, "D_toy", engine::Vec2{60, 20}},
        {"cabinet, more than 60 high: y 6", {40, 62}, {60, 20}, "D_toy", engine::Vec2{60, 6}},
        {"cabinet, more than 65 high: the floor", {40, 66}, {60, 20}, "D_toy", std::nullopt},
        {"more than 80 high: the floor", {40, 90}, {90, 100}, "D_toy", std::nullopt},
        {"reference point at y 0: the floor", {40, 40}, {90, 0}, "D_toy", std::nullopt},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*sink(), c.ref, c.size, c.type);
        // The drop counts as handled even when the item is sent to the floor, so the parent
        // checked below is what tells the two outcomes apart.
        EXPECT_TRUE(sink()->staticJudgeNode(*item)) << c.what;
        h.wait(1);
        if (c.rest) {
            ASSERT_EQ(item->getParent(), sink()) << c.what;
            EXPECT_NEAR(item->getPositionX(), c.rest->x, 1e-9) << c.what;
            EXPECT_NEAR(item->getPositionY(), c.rest->y, 1e-9) << c.what;
            EXPECT_EQ(item->getLocalZOrder(), 0) << c.what;
            // Frees the place for the cases that follow. Twelve cases rest in the sink, and with
            // six of the 13 places taken from the start, the eighth of them would find it full and
            // land on the floor.
            item->removeFromParent(true);
        } else {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            // In front of the sink: 15 below its bottom line and 5 to 10 further.
            const double below = sink()->getBottomY() - item->getBottomY();
            // 15 plus 5 gives the lower bound of 20, and 15 plus 10 the upper bound of 25.
            EXPECT_GE(below, 20 - 1e-9) << c.what;
            EXPECT_LE(below, 25 + 1e-9) << c.what;
        }
    }
}

TEST_F(KitchenSinkTest, ACharacterOrAnItemDroppedIntoAFullSinkGoesToTheFloor) {
    common::RoleNode* role = roleAt(*sink(), {90, 100});
    EXPECT_TRUE(sink()->staticJudgeNode(*role));
    EXPECT_EQ(role->getParent(), h.root());

    // The tap, the stream, the splash and the three plates are six of its 13 places.
    while (sink()->getChildrenCount() < S_sink::kMaxChildren) {
        common::DynamicNode* item = itemAt(*sink(), {90, 100}, {20, 20});
        sink()->staticJudgeNode(*item);
        // This has to be an ASSERT: a refused item would leave the child count unchanged and the
        // loop would never end.
        ASSERT_EQ(item->getParent(), sink());
    }
    // Same point and size as the items just accepted, so the full sink is the only difference.
    common::DynamicNode* last = itemAt(*sink(), {90, 100}, {20, 20});
    sink()->staticJudgeNode(*last);
    EXPECT_EQ(last->getParent(), h.root());
}

TEST_F(KitchenSinkTest, TheTapRunsTheWaterWavesRiseItemsBobAndCupsFill) {
    EXPECT_EQ(main()->_kitchenSink.lock().get(), sink());
    common::DynamicNode* toy = itemAt(*sink(), {90, 100}, {20, 20});
    sink()->staticJudgeNode(*toy);
    // The cup is in the sink before the water starts, because the check for isFull comes right
    // after the tap.
    common::DynamicNode* cup = itemAt(*sink(), {60, 100}, {20, 30}, "D_cup");
    sink()->staticJudgeNode(*cup);
    h.wait(0.5);

    // The tap is made at a screen position, so the sink must be scrolled into view first.
    bringIntoView(*sink());
    h.tap(h.centreOf(*tap()));
    EXPECT_TRUE(tap()->isOpen());
    EXPECT_TRUE(sink()->_isOpen);
    EXPECT_TRUE(sink()->_openTag);
    EXPECT_TRUE(sink()->_water->isVisible());
    EXPECT_TRUE(sink()->_waterFlower->isVisible());
    EXPECT_TRUE(zk::sound().isPlaying(sink()->_waterSound));
    EXPECT_EQ(cup->_myInfo->params["isFull"], true);
    EXPECT_FALSE(toy->_myInfo->params.contains("isFull"));
    ASSERT_TRUE(wave(0) && wave(1));
    EXPECT_EQ(wave(0)->getLocalZOrder(), 0);
    // Items in the sink rest at depth 0, so this wave is drawn in front of them, while the first
    // shares their depth.
    EXPECT_EQ(wave(1)->getLocalZOrder(), 423);
    // Both water surfaces wave with the framework's default settings.
    for (std::size_t i : {0u, 1u}) {
        ASSERT_TRUE(wave(i)->getWave()) << "wave " << i;
        EXPECT_EQ(wave(i)->getWave()->high, common::ActionFn::kWaveHigh);
        EXPECT_EQ(wave(i)->getWave()->waveNum, common::ActionFn::kWaveNum);
    }

    h.wait(1.1);
    // After the swell the heights are 1.35 and 0.54.
    EXPECT_NEAR(wave(0)->getScaleY(), 0.5 * 2.7, 1e-9);
    EXPECT_NEAR(wave(1)->getScaleY(), 0.2 * 2.7, 1e-9);
    // rfind with position 0 can match only at the start, which makes this a prefix test on the
    // frame name.
    EXPECT_EQ(sink()->_water->getPictureName().rfind(S_sink::kStreamFrames, 0), 0u);
    // The toy lies in the water (bottom above 55 and below 106) and bobs.
    ASSERT_TRUE(toy->_moveAct);
    EXPECT_TRUE(toy->_moveAct->isRunning());

    // Lifted out, it stops bobbing at once.
    common::ZimoTool::instance().pickNode(*toy);
    EXPECT_EQ(toy->_moveAct, nullptr);
}

TEST_F(KitchenSinkTest, ClosingDrainsTheWavesAndReopeningSoonKeepsThem) {
    sink()->waterFlowsOut();
    h.wait(1);
    // This strong reference also keeps the sprite alive, so it has to be released before the
    // expiry check further down.
    auto first = wave(0);
    engine::ActionPtr cycle = sink()->_floatAct;
    ASSERT_TRUE(cycle && cycle->isRunning());
    // A second opening restarts the swell but not a second floating cycle.
    sink()->waterFlowsOut();
    h.wait(1);
    // Comparing the action pointers shows that the running cycle was kept and not replaced by an
    // equal one.
    EXPECT_EQ(sink()->_floatAct, cycle);
    EXPECT_EQ(wave(0), first);

    sink()->stopWater();
    // The handle is still readable after stopWater, which lets the test ask about the very sound
    // that was stopped.
    const zk::SoundHandle sound = sink()->_waterSound;
    EXPECT_FALSE(sink()->_isOpen);
    EXPECT_FALSE(sink()->_openTag);
    EXPECT_FALSE(sink()->_waterFlower->isVisible());
    EXPECT_EQ(sink()->_floatAct, nullptr);
    EXPECT_FALSE(zk::sound().isPlaying(sound));
    h.wait(0.3);
    EXPECT_FALSE(sink()->_water->isVisible());  // frames 10 to 12, then hidden
    EXPECT_EQ(sink()->_water->getPictureName(), std::string(S_sink::kStreamFrames) + "12.png");

    // Reopened while the waves sink: the same waves swell again.
    sink()->waterFlowsOut();
    EXPECT_EQ(wave(0), first);
    h.wait(1);
    sink()->stopWater();
    // Watches the wave without owning it. Once first is reset, the sprite lives only as long as
    // the sink's side holds it, so expiry proves that draining destroyed it.
    std::weak_ptr<engine::Sprite> drained = first;
    first.reset();
    h.wait(0.7);
    EXPECT_TRUE(drained.expired());
    sink()->waterFlowsOut();
    // With the old waves gone, opening again has to create new ones.
    EXPECT_TRUE(wave(0) && wave(1));
}

TEST_F(KitchenSinkTest, TheWaterIsOffOnTheNextVisitAndTheItemsInTheSinkStay) {
    common::DynamicNode* toy = itemAt(*sink(), {90, 100}, {20, 20});
    sink()->staticJudgeNode(*toy);
    sink()->waterFlowsOut();
    h.wait(1);
    revisit();
    EXPECT_FALSE(sink()->_isOpen);
    EXPECT_FALSE(tap()->isOpen());
    EXPECT_FALSE(sink()->_water->isVisible());
    // Items are looked up afresh by type, since the toy pointer belongs to the visit that has
    // ended.
    EXPECT_EQ(held(*sink(), "D_toy").size(), 1u);
    EXPECT_EQ(held(*sink(), "D_plate").size(), 3u);
}

}  // namespace
