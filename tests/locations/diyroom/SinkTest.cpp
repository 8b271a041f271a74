/*
 * Checks how a tap starts and stops the water of a sink or a tub, and what the basin does with
 * items, cups and mirroring. A touch toggles the tap, which passes the change to its holder; the
 * sink then runs the water, raises waves and stops by itself after about 5 s. The tap's status and
 * the running water are separate states: after the sink stops by itself the tap still counts as
 * on, and that saved status starts the water on the next visit. The time spent in turn() counts
 * towards the waits in the tests.
 */
#include "PlayFixture.h"
#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_sink.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"

namespace {

using korvel_diyroom::S_bathtub;
using korvel_diyroom::S_sink;
using korvel_diyroom::S_tap;

// Builds the cupboard, sink and tap as one nested record and gives the tests the sink, from which
// they reach the tap.
class DiySinkTest : public diyroomtest::PlayTest {
protected:
    // Registers D_cup as a plain item so that itemAt can build one from a record of that type.
    void SetUp() override {
        diyroomtest::PlayTest::SetUp();
        common::TypeRegistry::instance().add<common::GenericItem>(korvel_diyroom::kSceneFolder, "D_cup");
    }
    // Cupboard 4 with its sink (model 4) and tap (model 4, with a lever), as the catalogue
    // row builds them.
    S_sink* sink(nlohmann::json tapParams = nlohmann::json::object()) {
        // Position, anchor and picture replace whatever the caller passed; a tag passed in is
        // kept, and 4 is the default.
        tapParams["position"] = {78.9, 38.2};
        tapParams["anchor"] = {0.22, 0};
        tapParams["imgName"] = "diyroom/static/s_cupboard/4/3.png";
        if (!tapParams.contains("tag")) tapParams["tag"] = 4;
        auto* cupboard = build<common::BaseFurniture>(
            "S_cupboard", {900, 100}, {{"tag", 4}},
            {{{"node", "S_sink"},
              {"params", {{"tag", 4}, {"position", {226.4, 161.1}}, {"z", 7}, {"parentTag", 4}}},
              {"child", {{{"node", "S_tap"}, {"params", tapParams}}}}}});
        // The call above returns the cupboard, so the sink is taken from its children; front()
        // needs the record to have produced one.
        return held<S_sink>(*cupboard, "S_sink").front();
    }
    // The sink refers to its tap weakly. The result is null if the tap is gone or is of another
    // type, and the node tree, not this pointer, keeps the tap alive.
    S_tap* tapOf(S_sink& s) { return std::dynamic_pointer_cast<S_tap>(s._tap.lock()).get(); }
    // Waits 0.25 s because a tap ignores touches for 0.2 s after a toggle; without the wait a
    // second turn() would do nothing.
    void turn(S_tap& tap) {
        tap.onTouchBegan2(0, 0, {});
        h.wait(0.25);
    }
    // Reads the cup's record, where a missing isFull counts as not full.
    int cupFillings(const common::DynamicNode& cup) const { return cup._myInfo->params.value("isFull", false) ? 1 : 0; }
};

TEST_F(DiySinkTest, TheWaterRunsFiveSecondsAndTheNextTwoTapsOffThenOn) {
    S_sink* s = sink();
    S_tap* tap = tapOf(*s);
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->_button, nullptr);
    turn(*tap);
    EXPECT_TRUE(s->_isOpen);
    EXPECT_EQ(tap->_status, S_tap::kOpen);
    EXPECT_EQ(tap->_button->getPictureName(), "diyroom/static/s_cupboard/4/open.png");
    EXPECT_EQ(tap->_myInfo->params["status"], 2);  // saved at once
    // The 0.25 s in turn() bring this to 4.85 s after the start, just before the stop; the next
    // wait brings it to 5.15 s, just after.
    h.wait(4.6);
    EXPECT_TRUE(s->_isOpen);
    h.wait(0.3);
    EXPECT_FALSE(s->_isOpen);
    EXPECT_EQ(tap->_status, S_tap::kOpen);  // the tap still counts as on
    EXPECT_EQ(tap->_button->getPictureName(), "diyroom/static/s_cupboard/4/close.png");
    // Because the tap still counts as on, the first touch after the automatic stop only turns it
    // off, and it takes a second one to get water.
    turn(*tap);  // off: the water stays stopped
    EXPECT_EQ(tap->_status, S_tap::kClosed);
    EXPECT_FALSE(s->_isOpen);
    turn(*tap);  // on: the water runs again
    EXPECT_TRUE(s->_isOpen);
}

TEST_F(DiySinkTest, TurnedOffEarlyNoLaterStopFollowsAndTheTapIsBusyBriefly) {
    S_sink* s = sink();
    S_tap* tap = tapOf(*s);
    turn(*tap);
    h.wait(1.75);
    turn(*tap);
    EXPECT_FALSE(s->_isOpen);
    // Turning off must drop the pending stop, or it would cut short the next run.
    EXPECT_EQ(s->_autoAct, nullptr);
    turn(*tap);
    ASSERT_TRUE(s->_isOpen);
    // The first start is at 0 s, the second at 2.25 s, and this wait ends at 6 s. A stop left over
    // from the first run would have come at 5 s, while the second run's own is due at 7.25 s.
    h.wait(3.5);  // 5 s after the first start: the cancelled stop does not come
    EXPECT_TRUE(s->_isOpen);
    // A second touch within 0.2 s of a toggle does nothing.
    tap->onTouchBegan2(0, 0, {});
    tap->onTouchBegan2(0, 0, {});
    EXPECT_EQ(tap->_status, S_tap::kClosed);
    // At 0.1 s after the toggle the touch is still ignored; at 0.25 s, after the next wait, it
    // counts.
    h.wait(0.1);
    tap->onTouchBegan2(0, 0, {});
    EXPECT_EQ(tap->_status, S_tap::kClosed);
    h.wait(0.15);
    tap->onTouchBegan2(0, 0, {});
    EXPECT_EQ(tap->_status, S_tap::kOpen);
}

TEST_F(DiySinkTest, WavesRiseAfterTheFirstFramesAndGoWhenTheWaterStops) {
    S_sink* s = sink();
    S_tap* tap = tapOf(*s);
    tap->onTouchBegan2(0, 0, {});
    // Long enough for the tap to take another touch, yet short of the 0.3 s after which the waves
    // rise.
    h.wait(0.2);
    turn(*tap);  // stopped within the first 0.3 s: no waves
    EXPECT_EQ(s->_waves[0].node.lock(), nullptr);
    h.wait(0.3);
    turn(*tap);
    h.wait(1.2);
    // Locking gives shared ownership, so both nodes outlive their removal and can still be asked
    // for their parent at the end.
    auto back = s->_waves[0].node.lock();
    auto front = s->_waves[1].node.lock();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    // The two orders leave room between the waves: what has an order from 3 to 799 is drawn before
    // the back wave and behind the front one.
    EXPECT_EQ(back->getLocalZOrder(), 2);
    EXPECT_EQ(front->getLocalZOrder(), 800);
    // That is 0.918 for the back wave and 0.6885 for the front one, reached by 1.45 s after the
    // start.
    EXPECT_NEAR(back->getScaleY(), 2.7 * 0.85 * 0.4, 1e-9);
    EXPECT_NEAR(front->getScaleY(), 2.7 * 0.85 * 0.3, 1e-9);
    turn(*tap);
    EXPECT_FALSE(s->_isOpen);
    h.wait(0.7);
    EXPECT_EQ(back->getParent(), nullptr);
    EXPECT_EQ(front->getParent(), nullptr);
}

// The limits are inclusive: 100 x 70 is taken, and one unit more in either direction is refused.
TEST_F(DiySinkTest, TheBasinTakesSmallItemsWhileItHasRoom) {
    struct Case {
        const char* what;
        engine::Size size;
        bool taken;
    };
    const Case cases[] = {
        {"100 x 70", {100, 70}, true},
        {"101 wide", {101, 30}, false},
        {"71 high", {30, 71}, false},
    };
    for (const Case& c : cases) {
        S_sink* s = sink();
        common::DynamicNode* item = itemAt(*s, {60, 5}, c.size);
        // Unlike the refrigerator, the sink answers false for an item it does not take, and a
        // taken item is its child at once.
        EXPECT_EQ(s->staticJudgeNode(*item), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(item->getParent(), s) << c.what;
            EXPECT_TRUE(item->_ignoreDetect) << c.what;
            // Picking the item up must clear the flag set by the basin, or the item would stay out
            // of detection.
            common::ZimoTool::instance().pickNode(*item);
            EXPECT_FALSE(item->_ignoreDetect) << c.what;
        }
        item->removeFromParent();
    }
    S_sink* s = sink();
    // The count covers the sink's own children as well as items, so fewer than kMaxChildren items
    // fit. A refusal before that fails the assertion and ends the loop.
    while (static_cast<int>(s->getChildrenCount()) < S_sink::kMaxChildren)
        ASSERT_TRUE(s->staticJudgeNode(*itemAt(*s, {60, 5}, {10, 10})));
    // The same small size was taken a moment ago, so it is the number of children that refuses
    // this one.
    EXPECT_FALSE(s->staticJudgeNode(*itemAt(*s, {60, 5}, {10, 10})));
}

TEST_F(DiySinkTest, EachStartFillsTheCupsInTheBasin) {
    S_sink* s = sink();
    common::DynamicNode* cup = itemAt(*s, {60, 5}, {20, 20}, "D_cup");
    ASSERT_TRUE(s->staticJudgeNode(*cup));
    EXPECT_EQ(cupFillings(*cup), 0);
    // The cup was still empty after the drop; it is the start of the water that fills it.
    turn(*tapOf(*s));
    EXPECT_EQ(cupFillings(*cup), 1);
}

TEST_F(DiySinkTest, ATapLeftOnRunsTheWaterOnceMoreOnTheNextVisits) {
    S_sink* s = sink();
    turn(*tapOf(*s));
    h.wait(6);  // stopped by itself; the tap still counts as on
    // The second visit shows that the automatic stop of the first did not change the saved status.
    for (int visit = 0; visit < 2; ++visit) {
        revisit();
        auto* again = h.as<S_sink>("S_sink");
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->_isOpen) << visit;
        EXPECT_EQ(tapOf(*again)->_status, S_tap::kOpen) << visit;
        h.wait(5.5);
        EXPECT_FALSE(again->_isOpen) << visit;
    }
}

TEST_F(DiySinkTest, MirroringMovesTheTapStreamAndSplashAndTwiceBringsThemBack) {
    S_sink* s = sink();
    S_tap* tap = tapOf(*s);
    const double w = s->getContentSize().width;
    const engine::Vec2 tapAt = tap->getPosition();
    const double streamX = s->_water->getPositionX();
    const double splashX = s->_waterFlower->getPositionX();
    const double leverX = tap->_button->getPositionX();
    // Each x becomes the width minus x: of the sink for tap, stream and splash, of the tap for its
    // lever. The anchor goes from 0.22 to 0.78. The starting values are read before this call so
    // that the way back can be compared with them.
    s->setFilpXStatus(true);
    EXPECT_NEAR(tap->getPositionX(), w - tapAt.x, 1e-9);
    EXPECT_NEAR(s->_water->getPositionX(), w - streamX, 1e-9);
    EXPECT_NEAR(s->_waterFlower->getPositionX(), w - splashX, 1e-9);
    EXPECT_TRUE(tap->isFlippedX());
    EXPECT_NEAR(tap->getAnchorPoint().x, 0.78, 1e-9);
    EXPECT_NEAR(tap->_button->getPositionX(), tap->getContentSize().width - leverX, 1e-9);
    // The record keeps the tap's place in the unmirrored sink.
    EXPECT_NEAR(common::Params::point(tap->_myInfo->params, "position", {}).x, tapAt.x, 1e-9);
    s->setFilpXStatus(false);
    EXPECT_NEAR(tap->getPositionX(), tapAt.x, 1e-9);
    EXPECT_NEAR(s->_water->getPositionX(), streamX, 1e-9);
    EXPECT_NEAR(s->_waterFlower->getPositionX(), splashX, 1e-9);
    EXPECT_FALSE(tap->isFlippedX());
    EXPECT_NEAR(tap->getAnchorPoint().x, 0.22, 1e-9);
    EXPECT_NEAR(tap->_button->getPositionX(), leverX, 1e-9);
}

// A tub's tap does not mirror by arithmetic: it goes to the flipXPos of its record, and the shower
// has a place and angle of its own for that side, -23 degrees against -35.
TEST_F(DiySinkTest, ATubTapShowersAndMirrorsWithItsTub) {
    auto* tub = build<S_bathtub>(
        "S_bathtub", {800, 100}, {{"tag", 2}},
        {{{"node", "S_tap"}, {"params", {{"position", {10, 133}}, {"anchor", {0.1, 0}}, {"tag", 2}, {"flipXPos", {215.66, 132}}}}}});
    auto* tap = std::dynamic_pointer_cast<S_tap>(tub->_tap.lock()).get();
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->_showerParti, nullptr);
    EXPECT_FALSE(tap->_showerParti->isActive());
    EXPECT_EQ(tap->_showerParti->getPosition(), (engine::Vec2{61, 183}));
    turn(*tap);
    EXPECT_TRUE(tap->_showerParti->isActive());
    EXPECT_EQ(plays(S_tap::kWaterSound), 1);
    ASSERT_TRUE(tub->flipEffect());
    EXPECT_EQ(tap->getPosition(), (engine::Vec2{215.66, 132}));
    EXPECT_EQ(tap->_showerParti->getPosition(), (engine::Vec2{222.97, 178}));
    EXPECT_DOUBLE_EQ(tap->_showerParti->getRotation(), -23);
    EXPECT_TRUE(tap->isFlippedX());
    tub->resetFlip();
    EXPECT_EQ(tap->getPosition(), (engine::Vec2{10, 133}));
    EXPECT_EQ(tap->_showerParti->getPosition(), (engine::Vec2{61, 183}));
    EXPECT_DOUBLE_EQ(tap->_showerParti->getRotation(), -35);
    EXPECT_FALSE(tap->isFlippedX());
    turn(*tap);
    EXPECT_FALSE(tap->_showerParti->isActive());
    EXPECT_EQ(tub->_status, 2);  // turned off, the tub stays full

    // A tub left mirrored has its tap and shower on the mirrored side on the next visit.
    ASSERT_TRUE(tub->flipEffect());
    revisit();
    // Tub and tap are looked up again, since the earlier pointers belong to the room that was
    // left.
    auto* again = h.as<S_bathtub>("S_bathtub");
    ASSERT_NE(again, nullptr);
    auto* tap2 = std::dynamic_pointer_cast<S_tap>(again->_tap.lock()).get();
    ASSERT_NE(tap2, nullptr);
    EXPECT_TRUE(again->_isFlip);
    EXPECT_EQ(tap2->getPosition(), (engine::Vec2{215.66, 132}));
    EXPECT_EQ(tap2->_showerParti->getPosition(), (engine::Vec2{222.97, 178}));
    EXPECT_TRUE(tap2->isFlippedX());
}

// The shelf has no water to start or stop, so toggling must work without a sink or tub as holder.
TEST_F(DiySinkTest, ATapOnAnythingElseChangesNoWater) {
    auto* shelf = build<common::BaseFurniture>("S_shelf", {800, 100}, {{"tag", 1}},
                                               {{{"node", "S_tap"}, {"params", {{"position", {20, 20}}, {"tag", 9}}}}});
    auto* tap = held<S_tap>(*shelf, "S_tap").front();
    turn(*tap);
    EXPECT_EQ(tap->_status, S_tap::kOpen);  // it only turns
    turn(*tap);
    EXPECT_EQ(tap->_status, S_tap::kClosed);
}

}  // namespace
