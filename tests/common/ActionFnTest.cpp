/*
 * Starts ActionFn's effects on nodes and steps the Director frame by frame to see how they run and
 * end. The nodes hang in a running scene, since stepping the Director is what moves their actions
 * on. The Director is one shared object, so it is reset both before and after a test.
 */
#include <gtest/gtest.h>

#include "common/tool/ActionFn.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"

namespace {

class ActionFnTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { engine::Director::reset(); }
    engine::ScenePtr scene;
    engine::NodePtr node;
};

TEST_F(ActionFnTest, ASwingComesToRestAtItsTargetAndCallsBackOnce) {
    int calls = 0;
    common::ActionFn::SwingOptions o;
    o.frequency = 0.45;
    o.targetAngle = 5;
    o.callback = [&] { ++calls; };
    common::ActionFn::swingAction2(*node, o);
    const double seconds = common::ActionFn::swingDuration(o);
    double largest = 0;
    // The cast cuts off a part frame, so two frames are added: 1.99 s would be 119.4 frames, cut
    // to 119 and run as 121. They also give a callback that fires twice the chance to show.
    for (int f = 0; f < static_cast<int>(seconds * 60) + 2; ++f) {
        engine::Director::instance().step();
        largest = std::max(largest, std::fabs(node->getRotation() - 5));
    }
    EXPECT_GT(largest, 1);  // it did swing
    EXPECT_DOUBLE_EQ(node->getRotation(), 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionFnTest, ANewSquashReplacesARunningOneAndTheScaleComesBack) {
    // A scale other than 1 shows that the squash returns to the node's own scale and not to a
    // fixed one.
    node->setScale(2);
    common::ActionFn::slowAction2(*node, 0.1, 0.8);
    // If the second squash took the scale it finds after these three frames as the one to return
    // to, the node would not come back to 2.
    engine::Director::instance().stepFrames(3);
    common::ActionFn::slowAction2(*node, 0.1, 0.8);  // from a squashed scale: still one running
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    engine::Director::instance().stepFrames(60);
    EXPECT_DOUBLE_EQ(node->getScaleX(), 2);
    EXPECT_DOUBLE_EQ(node->getScaleY(), 2);
}

TEST_F(ActionFnTest, ACallbackNeverRunsOnARemovedNode) {
    int calls = 0;
    common::ActionFn::feedback(*node, 0.4, 0.4, 0.2, [&] { ++calls; });
    engine::Director::instance().stepFrames(2);
    // The fixture still holds the node, so it outlives its removal and the count of 0 is not owed
    // to its destruction.
    node->removeFromParent();
    engine::Director::instance().stepFrames(30);
    EXPECT_EQ(calls, 0);
}

// The wave: settings left out take the defaults, given ones win, stop ends it; a node
// that shows no picture is left alone.
TEST_F(ActionFnTest, TheWaterWaveStartsWithItsSettingsAndStops) {
    auto picture = engine::Sprite::create();
    scene->addChild(picture);
    common::ActionFn::shaderWave(*picture);
    ASSERT_TRUE(picture->getWave());
    EXPECT_EQ(picture->getWave()->high, common::ActionFn::kWaveHigh);
    EXPECT_EQ(picture->getWave()->speed, common::ActionFn::kWaveSpeed);
    EXPECT_EQ(picture->getWave()->waveNum, common::ActionFn::kWaveNum);
    EXPECT_EQ(picture->getWave()->offY, common::ActionFn::kWaveOffY);

    common::ActionFn::WaveOptions o;
    o.high = 0.0006;
    o.speed = 10;
    o.waveNum = 4;
    o.offY = 0.001;
    // Called while the first wave is still running: the new settings replace it with no stop in
    // between.
    common::ActionFn::shaderWave(*picture, o);
    EXPECT_EQ(picture->getWave()->high, 0.0006);
    EXPECT_EQ(picture->getWave()->speed, 10);
    EXPECT_EQ(picture->getWave()->waveNum, 4);
    EXPECT_EQ(picture->getWave()->offY, 0.001);

    // The other options stay filled in, so `stop` has to win over them.
    o.stop = true;
    common::ActionFn::shaderWave(*picture, o);
    EXPECT_FALSE(picture->getWave());
    common::ActionFn::shaderWave(*node);  // not a picture: nothing happens
}

}  // namespace
