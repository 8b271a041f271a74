/*
 * Covers the two wash stands, told apart by tag 1 and 2: their running water, their waves and what
 * may be put in the basin. Water is started either through the stand's tap or by calling
 * waterFlowsOut directly, and it stops by itself after five seconds. The stop must also reset the
 * tap, the sound and the waves, so these are read just before and after it. Drops go through
 * staticJudgeNode, with a limit on size, kind and number of children.
 */
#include "NurseryFixture.h"
#include "common/bases/S_tap.h"
#include "locations/korvel_nursery/app/nursery/node/S_sink.h"

namespace {

using korvel_nursery::S_sink;
using nurserytest::NurseryTest;

class WashStandTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    // Returns null when no stand has the tag, since the numbered lookup ends at the first null.
    S_sink* stand(int tag) const {
        for (int n = 1; auto* s = h.as<S_sink>("S_sink", n); ++n)
            if (s->_tag == tag) return s;
        return nullptr;
    }
    static common::S_tap* tapOf(const S_sink& s) { return dynamic_cast<common::S_tap*>(s._tap.lock().get()); }
    static double waveScale(const S_sink& s, std::size_t i) {
        auto w = s._waves.at(i).node.lock();
        // -99 stands for a wave whose node is gone. It is far from every expected scale, so the
        // comparison fails instead of reading a dead node.
        return w ? w->getScaleY() : -99;
    }
};

TEST_F(WashStandTest, TheWaterRunsFiveSecondsThenStopsAndTheTapShowsClosed) {
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        S_sink* s = stand(tag);
        ASSERT_NE(s, nullptr);
        common::S_tap* tap = tapOf(*s);
        ASSERT_NE(tap, nullptr);
        tap->touchEvent();
        EXPECT_TRUE(s->_isOpen);
        EXPECT_TRUE(s->_water->isVisible());
        EXPECT_EQ(tap->_status, common::S_tap::kOpen);
        // Checks at 4.9 s and 5.1 s enclose the automatic stop at 5 s.
        h.wait(4.9);
        EXPECT_TRUE(s->_isOpen);
        h.wait(0.2);
        EXPECT_FALSE(s->_isOpen);
        EXPECT_FALSE(s->_waterFlower->isVisible());
        EXPECT_EQ(tap->_status, common::S_tap::kClosed);
        EXPECT_EQ(s->_waterSound, zk::kEmptySoundHandle);
        // A tap turned off after the automatic stop only shows the tap closed.
        tap->touchEvent();
        tap->touchEvent();
        EXPECT_FALSE(s->_isOpen);
        EXPECT_EQ(tap->_status, common::S_tap::kClosed);
    }
}

TEST_F(WashStandTest, TheWavesRiseEachRunAndDrainAtTheStop) {
    S_sink* s = stand(1);
    s->waterFlowsOut();
    // Just past the first 0.3 s; the later samples fall at 1.21 s and 1.71 s. In those two the
    // second wave stands at 0.4 of the first: 1.19 gives 0.476 and 1.1475 gives 0.459.
    h.wait(0.3 + 0.01);
    EXPECT_NEAR(waveScale(*s, 0), 0.2, 0.02);
    EXPECT_NEAR(waveScale(*s, 1), -0.1, 0.02);
    h.wait(0.9);
    EXPECT_NEAR(waveScale(*s, 0), 1.19, 0.02);
    EXPECT_NEAR(waveScale(*s, 1), 0.476, 0.02);
    h.wait(0.5);
    EXPECT_NEAR(waveScale(*s, 0), 1.1475, 1e-6);
    EXPECT_NEAR(waveScale(*s, 1), 0.459, 1e-6);
    s->stopWater();
    h.wait(0.7);
    // The entries in _waves remain, but their nodes are released once drained, so the next run has
    // to create new ones.
    EXPECT_TRUE(s->_waves[0].node.expired());
    EXPECT_TRUE(s->_waves[1].node.expired());
    // The next run makes fresh waves from their starting scale.
    s->waterFlowsOut();
    h.wait(0.3 + 0.01);
    EXPECT_NEAR(waveScale(*s, 0), 0.2, 0.02);
}

// The first run would stop at 5 s, but it was turned off at 3 s. The second starts at 4 s, so the
// water must still run at 5.5 s and be off at 9.1 s. A stop left over from the first run would cut
// it short at 5 s.
TEST_F(WashStandTest, AnEarlierRunsStopNoLongerEndsANewerRun) {
    S_sink* s = stand(1);
    common::S_tap* tap = tapOf(*s);
    tap->touchEvent();
    h.wait(3);
    tap->touchEvent();  // off
    h.wait(1);
    tap->touchEvent();  // on again at 4 s
    h.wait(1.5);        // past the first run's 5 s
    EXPECT_TRUE(s->_isOpen);
    h.wait(3.6);        // 5 s after the second start
    EXPECT_FALSE(s->_isOpen);
}

TEST_F(WashStandTest, DropsIntoTheBasin) {
    struct Case {
        const char* what;
        int tag;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        bool taken;
        double y;  // where a taken item stands
    };
    // 100 by 70 is the largest size taken. Items come to rest at y 75 on stand 1 and y 10 on stand
    // 2, so the toy let go at 30 in the desk basin sinks to 10.
    const Case cases[] = {
        {"100 x 70", 1, {80, 40}, {100, 70}, "D_toy", true, 75},
        {"101 wide", 1, {80, 40}, {101, 20}, "D_toy", false, 0},
        {"71 high", 1, {80, 40}, {20, 71}, "D_toy", false, 0},
        {"below the stand", 1, {80, -5}, {20, 20}, "D_toy", false, 0},
        {"high in the desk basin", 2, {60, 30}, {20, 20}, "D_toy", true, 10},
        {"character", 1, {80, 40}, {40, 60}, "R_role", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_sink* s = stand(c.tag);
        common::DynamicNode* node = freshAt(*s, c.ref, c.size, c.type, {{"name", "9"}});
        EXPECT_EQ(s->staticJudgeNode(*node, false), c.taken);
        h.wait(1);
        if (c.taken) {
            ASSERT_EQ(node->getParent(), s);
            EXPECT_NEAR(node->getPositionY(), c.y, 1e-6);
            const S_sink::Band b = S_sink::band(c.tag);
            // Half the width is kept clear at each end so that the whole item stays in the band;
            // the toy 100 wide keeps its centre 50 from either edge.
            EXPECT_GE(node->getPositionX(), b.minX + c.size.width / 2 - 1e-6);
            EXPECT_LE(node->getPositionX(), b.maxX - c.size.width / 2 + 1e-6);
        }
        h.leave();
    }
}

TEST_F(WashStandTest, AFullStandTakesNothingMoreAndItemsBobWhileTheWaterRuns) {
    S_sink* s = stand(1);
    common::DynamicNode* first = freshAt(*s, {80, 40}, {20, 20});
    ASSERT_TRUE(s->staticJudgeNode(*first, false));
    h.wait(1);
    s->waterFlowsOut();
    h.wait(1.3);
    EXPECT_TRUE(first->_moveAct && first->_moveAct->isRunning());
    // Brings the run to 5.3 s, so the water has stopped before the full stand is tested.
    h.wait(4);
    while (s->getChildrenCount() < S_sink::kMaxChildren) s->addChild(engine::Node::create());
    common::DynamicNode* more = freshAt(*s, {80, 40}, {20, 20});
    // Same size and place as the first toy, which was taken, so only the number of children can
    // cause the refusal.
    EXPECT_FALSE(s->staticJudgeNode(*more, false));
}

}  // namespace
