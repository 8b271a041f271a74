/*
 * Checks delayed calls planned on a node: when they run, that they run once, and what stops them.
 * Time passes only through step(), at sixty frames a second, so a delay of 0.5 falls on the 30th
 * frame. The tests count calls in a fixture field and ask the returned handle whether the call is
 * still pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "zk/core/ZNode.h"
#include "zk/core/ZkFixture.h"

namespace zk {
namespace {

// Members are public because the case functions below reach them through a PlanTest&, which C++
// does not allow for protected non-static members from inside a test's derived class.
class PlanTest : public test::ZkFixture {
public:
    void SetUp() override {
        ZkFixture::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        node = create<ZNode>();
        scene->addChild(node);
    }

    engine::ScenePtr scene;
    std::shared_ptr<ZNode> node;
    int calls = 0;
};

TEST_F(PlanTest, CallsOnceAfterItsSeconds) {
    PlanHandle handle = node->plan([this] { ++calls; }, 0.5);
    EXPECT_TRUE(handle.isPending());
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.isPending());
    step(120);
    EXPECT_EQ(calls, 1);
    handle.cancel();  // after it ran: nothing happens
    EXPECT_EQ(calls, 1);
}

TEST_F(PlanTest, AZeroPlanRunsInTheNextFrameNotInsideTheCaller) {
    node->plan([this] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(PlanTest, NeverRunsOnceItsNodeIsEndedOrItIsCancelled) {
    struct Case {
        const char* name;
        std::function<void(PlanTest&, PlanHandle&)> end;
    };
    const Case cases[] = {
        {"node removed with cleanup", [](PlanTest& t, PlanHandle&) { t.node->removeFromParent(); }},
        {"node taken out and let go",
         [](PlanTest& t, PlanHandle&) {
             t.node->removeFromParent(false);
             t.node.reset();
         }},
        {"stopAllActions on the node", [](PlanTest& t, PlanHandle&) { t.node->stopAllActions(); }},
        {"the kept handle", [](PlanTest&, PlanHandle& h) { h.cancel(); }},
        {"the scene replaced",
         [](PlanTest& t, PlanHandle&) {
             director().replaceScene(engine::Scene::create());
             // The fixture's scene pointer still holds the replaced scene at this point; only the
             // node pointer is let go.
             t.step();
             t.node.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The node is reset at the end of each pass, so every case after the first starts with a
        // new running scene.
        if (!node) {
            scene = engine::Scene::create();
            director().runWithScene(scene);
        }
        node = create<ZNode>();
        scene->addChild(node);
        calls = 0;
        PlanHandle handle = node->plan([this] { ++calls; }, 0.25);
        // Five frames are well short of the 15 that 0.25 seconds take, so the plan is still
        // waiting when the case ends it.
        step(5);
        c.end(*this, handle);
        EXPECT_FALSE(handle.isPending());
        step(60);
        EXPECT_EQ(calls, 0);
        if (node) node->removeFromParent();
        node.reset();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlanTest, CancellingOnePlanLeavesTheOthers) {
    // Adding 1 and 10 makes the sum tell which plan ran: 10 is the second alone, 11 would be both.
    PlanHandle first = node->plan([this] { calls += 1; }, 0.1);
    node->plan([this] { calls += 10; }, 0.1);
    first.cancel();
    step(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(PlanTest, APlanWaitsWhileItsNodeIsPaused) {
    node->plan([this] { ++calls; }, 0.5);
    step(10);
    node->pause();
    step(60);
    EXPECT_EQ(calls, 0);
    node->resume();
    // Paused frames do not count: 10 before and 19 after make 29, and the next one is the 30th.
    step(19);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zk
