/*
 * Checks which zone of the restaurant's sink takes a dropped item, and what running water does to
 * the items in it. drop() places an item over the sink and calls staticJudgeNode, while the water
 * is switched by touching the separate tap node, which changes the sink's state. Opening must
 * start the sound and the waves and fill the cups; closing must clear the flags, remove the waves
 * and play a closing sound. Time is run between steps, since the waves and the sound's seek follow
 * later than the touch.
 */
#include <algorithm>

#include "../ShopFixture.h"
#include "common/bases/S_tap.h"
#include "locations/korvel_mall/app/restaurant/node/S_sink.h"
#include "locations/korvel_mall/com/node/D_cup.h"

namespace {

using korvel_mall::restaurant::S_sink;

class RestaurantSinkTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        h.enter("restaurant");
        sink = h.as<S_sink>("S_sink");
        tap = h.as<common::S_tap>("S_tap");
        ASSERT_NE(sink, nullptr);
        ASSERT_NE(tap, nullptr);
    }
    common::DynamicNode* drop(const char* type, engine::Vec2 at, engine::Size size) {
        common::DynamicNode* item = itemAt(*sink, at, size, type);
        sink->staticJudgeNode(*item);
        h.wait(1.5);
        return item;
    }
    // Counts the waves whose node still exists; an expired weak pointer left in _waves adds
    // nothing.
    int waves() const {
        int n = 0;
        for (const auto& w : sink->_waves)
            if (w.node.lock()) ++n;
        return n;
    }
    S_sink* sink = nullptr;
    common::S_tap* tap = nullptr;
};

TEST_F(RestaurantSinkTest, WhereADroppedThingGoes) {
    struct Case {
        const char* what;
        const char* type;
        engine::Vec2 at;
        engine::Size size;
        bool kept;
        // The basin rows keep half the item's width inside 33 to 182: a width of 60 gives 63 to
        // 152, a width of 40 gives 53 to 162. A larger d lowers both heights alike: 20 gives 82 to
        // 108, 40 gives 62 to 88.
        double minX, maxX, minY, maxY;  // where the bottom centre may lie
    };
    const Case cases[] = {
        {"ledge, pushed in from the right", "D_cup", {210, 170}, {60, 30}, true, 193, 193, 154, 156},
        {"ledge, pushed in from the left", "D_cup", {5, 170}, {60, 30}, true, 55, 55, 154, 156},
        {"a pot on the ledge goes into the basin", "D_pot", {100, 170}, {60, 30}, true, 63, 152, 87, 113},
        {"100 high into the basin: d = 20", "D_food", {100, 100}, {40, 100}, true, 53, 162, 82, 108},
        {"80 high into the basin: d = 40", "D_food", {100, 100}, {40, 80}, true, 53, 162, 62, 88},
        {"70 high into the cupboard lies at 18", "D_food", {100, 40}, {40, 70}, true, 34, 180, 18, 18},
        {"95 high dropped low: the floor", "D_food", {100, 40}, {40, 95}, false, 0, 0, 0, 0},
        {"beside the sink: the floor", "D_food", {-20, 100}, {40, 40}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* item = drop(c.type, c.at, c.size);
        if (!c.kept) {
            EXPECT_EQ(item->getParent(), h.root());
            continue;
        }
        ASSERT_EQ(item->getParent(), sink);
        const engine::Vec2 b = bottomIn(*sink, *item);
        EXPECT_GE(b.x, c.minX - 0.5);
        EXPECT_LE(b.x, c.maxX + 0.5);
        EXPECT_GE(b.y, c.minY - 0.5);
        EXPECT_LE(b.y, c.maxY + 0.5);
        item->removeFromParent();
    }
}

TEST_F(RestaurantSinkTest, TheFullSinkTakesNothingMore) {
    // The limit is compared with the count of all children, whatever they are, so plain nodes are
    // enough to reach it.
    while (sink->getChildrenCount() < static_cast<std::size_t>(S_sink::kMaxChildren)) {
        auto filler = std::make_shared<engine::Node>();
        sink->addChild(filler);
    }
    common::DynamicNode* item = drop("D_food", {100, 100}, {40, 40});
    EXPECT_EQ(item->getParent(), h.root());
}

TEST_F(RestaurantSinkTest, RunningWaterSoundsWavesFloatingAndCups) {
    common::DynamicNode* cup = drop("D_cup", {100, 100}, {30, 30});
    common::DynamicNode* food = drop("D_food", {60, 100}, {30, 30});
    ASSERT_EQ(cup->getParent(), sink);
    tap->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(sink->_isOpen);
    EXPECT_TRUE(sink->_openTag);
    EXPECT_TRUE(sink->_water->isVisible());
    EXPECT_EQ(plays(S_sink::kRunSound), 1);
    EXPECT_TRUE(zk::sound().isPlaying(sink->_waterSound));
    // Cups in the sink are asked to fill; other items are not.
    EXPECT_TRUE(dynamic_cast<korvel_mall::D_cup*>(cup)->isFull());
    EXPECT_FALSE(food->_myInfo->params.contains("isFull"));
    EXPECT_EQ(waves(), 2);
    h.wait(1.1);
    // The waves have risen: items in the basin bob.
    EXPECT_TRUE(food->_moveAct && food->_moveAct->isRunning());
    // Picking one up stops its bobbing at once.
    sink->nodeTouchBegan(*cup);
    EXPECT_FALSE(cup->_moveAct);

    // Kept before closing, so that the check below asks about the sound that was running even if
    // the sink's own handle changes.
    const zk::SoundHandle running = sink->_waterSound;
    tap->onTouchBegan2(0, 0, {});
    EXPECT_FALSE(sink->_isOpen);
    EXPECT_FALSE(sink->_openTag);
    EXPECT_FALSE(zk::sound().isPlaying(running));
    EXPECT_EQ(plays(S_sink::kCloseSound), 1);
    EXPECT_FALSE(sink->_floatAct);
    zk::SoundHandle closing = zk::kEmptySoundHandle;
    double closedAt = 0;
    // The event log gives the closing sound's handle and start time, which tell its seek apart
    // from events of other sounds.
    for (const auto& e : zk::sound().events())
        if (e.id == S_sink::kCloseSound && e.type == zk::SoundEventType::Play) {
            closing = e.handle;
            closedAt = e.time;
        }
    // These frames must cover kCloseDelay; otherwise the seek is not in the log yet and sought
    // stays false.
    h.frames(4);
    bool sought = false;
    const double length = zk::sound().soundDuration(S_sink::kCloseSound, 0);
    for (const auto& e : zk::sound().events())
        if (e.handle == closing && e.type == zk::SoundEventType::Seek) {
            sought = true;
            EXPECT_NEAR(e.value, std::min(S_sink::kCloseSeek, length), 1e-9);
            // The delay can run out only on a frame, hence the tolerance of one frame, 1/60 s.
            EXPECT_NEAR(e.time - closedAt, S_sink::kCloseDelay, 1.0 / 60 + 1e-9);
        }
    EXPECT_TRUE(sought);
    h.wait(0.7);
    EXPECT_EQ(waves(), 0);
    // Closing a closed sink plays no second closing sound.
    sink->stopWater();
    EXPECT_EQ(plays(S_sink::kCloseSound), 1);
    // Opening again makes new waves.
    tap->onTouchBegan2(0, 0, {});
    EXPECT_EQ(waves(), 2);
}

}  // namespace

namespace {

TEST_F(RestaurantSinkTest, AChildTurnsTheTapOnAndOffAndPutsACupIntoTheBasin) {
    h.root()->scrollTo(-3200, 0);
    h.frames(2);
    common::DynamicNode* cup = nullptr;
    // There is no break, so the last match wins: a cup standing on the root beyond x 3000.
    for (int n = 1; auto* c = h.as<common::DynamicNode>("D_cup", n); ++n)
        if (c->getParent() == h.root() && c->getPositionX() > 3000) cup = c;
    ASSERT_NE(cup, nullptr);
    h.drag(test::Harness::centreOf(*cup), sink->convertToWorldSpace({100, 115}));
    h.wait(1.5);
    ASSERT_EQ(cup->getParent(), sink);
    h.tap(test::Harness::centreOf(*tap));
    EXPECT_TRUE(sink->_isOpen);
    EXPECT_TRUE(dynamic_cast<korvel_mall::D_cup*>(cup)->isFull());
    h.wait(2);
    h.tap(test::Harness::centreOf(*tap));
    EXPECT_FALSE(sink->_isOpen);
    EXPECT_EQ(plays(S_sink::kCloseSound), 1);
}

}  // namespace
