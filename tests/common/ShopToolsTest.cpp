/*
 * Checks node actions by stepping the director's clock by hand and reading the node's skew, scale
 * and running actions. The fixture hangs one node in a running scene, so actions started on it
 * advance with stepSeconds. The director is reset before and after each test, so one test's scene
 * does not carry over into the next.
 */
#include <gtest/gtest.h>

#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

class ShopToolsTest : public ::testing::Test {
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

TEST_F(ShopToolsTest, AFlagWavesBetweenItsSkewsAndScalesForEverAndOneReplacesTheOther) {
    // A start scale other than 1 shows that the scale arguments are factors: 0.97 on a node at 2
    // gives 1.94, while the x scale stays 2.
    node->setScale(2);
    common::Tool::flagAction(*node, -4, 0, 0.8, 1, 0.97);
    common::Tool::flagAction(*node, -4, 0, 0.8, 1, 0.97);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    engine::Director::instance().stepSeconds(0.8);
    EXPECT_NEAR(node->getSkewX(), -4, 0.2);
    EXPECT_NEAR(node->getScaleY(), 2, 0.02);
    engine::Director::instance().stepSeconds(0.8);
    EXPECT_NEAR(node->getSkewX(), 0, 0.2);
    EXPECT_NEAR(node->getScaleY(), 2 * 0.97, 0.02);
    engine::Director::instance().stepSeconds(60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_DOUBLE_EQ(node->getScaleX(), 2);
}

TEST_F(ShopToolsTest, GarlandsHangFromTheirTopAndWaveUnlessTold) {
    for (int kind = 1; kind <= 4; ++kind) {
        auto waving = common::Tool::loadChristmasDecorate(kind);
        auto still = common::Tool::loadChristmasDecorate(kind, false);
        EXPECT_EQ(waving->getAnchorPoint(), (engine::Vec2{0.5, 1}));
        EXPECT_EQ(waving->getNumberOfRunningActions(), 1u) << kind;
        EXPECT_EQ(still->getNumberOfRunningActions(), 0u) << kind;
    }
}

TEST_F(ShopToolsTest, ASquashWithoutATimeTakesTheDefaultSteps) {
    bool done = false;
    common::ActionFn::slowAction2(*node, std::nullopt, 0.8, [&] { done = true; });
    // With no time given the squash lasts three default steps, so it is checked 0.05 s before that
    // end and 0.05 s after it.
    engine::Director::instance().stepSeconds(3 * common::ActionFn::kSlowAction2Time - 0.05);
    EXPECT_FALSE(done);
    engine::Director::instance().stepSeconds(0.1);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(node->getScaleX(), 1);
}

}  // namespace
