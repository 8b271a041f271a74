/*
 * Checks moving a node from one parent to another, either keeping its place on screen or keeping
 * its local numbers. A table of poses for both parents and the node covers scaled, turned and
 * mirrored cases. The fixture builds the tree with a running action and timer, lets one frame pass
 * and clears the journal; after the move it checks that both still run and that no lifecycle hook
 * fired. A last test moves the node out of the running scene and back, where hooks are expected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreTest.h"
#include "engine/core/ProbeNode.h"
#include "engine/core/TickAction.h"

namespace engine {
namespace {

// The unnamed namespace keeps this apart from the helper of the same name in the geometry tests.
void expectSameTransform(const AffineTransform& a, const AffineTransform& b) {
    constexpr double eps = 1e-9;
    EXPECT_NEAR(a.a, b.a, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.c, b.c, eps);
    EXPECT_NEAR(a.d, b.d, eps);
    EXPECT_NEAR(a.tx, b.tx, eps);
    EXPECT_NEAR(a.ty, b.ty, eps);
}

// The defaults leave a node unscaled, unturned and without size, so a row gives only what differs.
struct Pose {
    Vec2 position;
    double scaleX = 1, scaleY = 1, rotation = 0;
    Vec2 anchor{0, 0};
    Size size{0, 0};

    void applyTo(Node& n) const {
        n.setContentSize(size);
        n.setAnchorPoint(anchor);
        n.setPosition(position);
        n.setScale(scaleX, scaleY);
        n.setRotation(rotation);
    }
};

struct ReparentCase {
    std::string name;
    Pose oldParent, newParent, node;
};

const std::vector<ReparentCase>& reparentCases() {
    const Pose node{{10, 5}, 1.5, 1.5, 15, {0.5, 0.5}, {40, 20}};
    // The row with unequal axis scales has no rotation, so keeping the world place needs no shear:
    // the node's x scale becomes 2 * -1 / 1 = -2 and its y scale 1 * 2 / 3.
    static const std::vector<ReparentCase> cases = {
        {"plain parents", {{0, 0}}, {{100, 50}}, node},
        {"scaled and turned to scaled and turned the other way", {{300, 200}, 2, 2, 30, {0.5, 0.5}, {80, 80}},
         {{600, 100}, 0.5, 0.5, -45, {0, 0}, {10, 10}}, node},
        {"into a mirrored parent", {{300, 200}, 2, 2, 30}, {{640, 360}, -1, 1, 10}, node},
        {"out of a mirrored, shrunk parent", {{640, 360}, -0.5, 0.5, 0}, {{0, 0}, 1, 1, 90}, node},
        {"mirrored node between unequal axis scales", {{50, 50}, 2, 1, 0}, {{400, 0}, 1, 3, 0},
         {{20, 30}, -1, 2, 0, {1, 0}, {40, 20}}},
        {"deep rotation stays near its number", {{0, 0}, 1, 1, 170}, {{5, 5}, 1, 1, -170},
         {{0, 0}, 1, 1, 350, {0.5, 0.5}, {10, 10}}},
    };
    return cases;
}

class NodeReparentTest : public CoreTest {
protected:
    // Builds scene -> oldParent -> node, newParent on the scene, and starts an action
    // and a timer on the node.
    void build(const ReparentCase& c) {
        oldParent = ProbeNode::create(journal, "old");
        newParent = ProbeNode::create(journal, "new");
        node = ProbeNode::create(journal, "node");
        scene->addChild(oldParent);
        scene->addChild(newParent);
        oldParent->addChild(node);
        c.oldParent.applyTo(*oldParent);
        c.newParent.applyTo(*newParent);
        c.node.applyTo(*node);
        ticks = TickAction::create();
        node->runAction(ticks);
        node->schedule([this](double) { ++timerRuns; }, "timer", 0);
        // Lets the action and timer get going and then clears the enter events, so whatever the
        // journal holds later comes from the move.
        step();
        journal->clear();
    }

    // The move kept the node's identity, action, timer and hooks.
    void expectSurvived() {
        EXPECT_EQ(node->getParent(), newParent.get());
        EXPECT_EQ(oldParent->getChildrenCount(), 0u);
        EXPECT_DOUBLE_EQ(node->getLocalZOrder(), 5);
        EXPECT_TRUE(node->isRunning());
        EXPECT_TRUE(node->hasEnterTransitionFinished());
        EXPECT_FALSE(node->isCleanedUp());
        // Compares differences, because timerRuns is not reset between rows.
        int stepsBefore = ticks->steps();
        int runsBefore = timerRuns;
        step(3);
        EXPECT_EQ(ticks->steps(), stepsBefore + 3) << "the action kept running";
        EXPECT_EQ(timerRuns, runsBefore + 3) << "the timer kept running";
        // Probes also note their draws, so this holds only while the stepped frames draw nothing
        // through them.
        EXPECT_TRUE(journal->empty()) << "no hook ran: " << testing::PrintToString(*journal);
    }

    std::shared_ptr<ProbeNode::Journal> journal = std::make_shared<ProbeNode::Journal>();
    ProbePtr oldParent, newParent, node;
    std::shared_ptr<TickAction> ticks;
    int timerRuns = 0;
};

TEST_F(NodeReparentTest, KeepingTheWorldPlaceLeavesTheScreenUnchanged) {
    for (const ReparentCase& c : reparentCases()) {
        SCOPED_TRACE(c.name);
        build(c);
        AffineTransform before = node->getNodeToWorldTransform();
        Rect boxBefore = node->getWorldBoundingBox();

        node->changeParentKeepingWorld(newParent.get(), 5);

        expectSameTransform(node->getNodeToWorldTransform(), before);
        EXPECT_NEAR(node->getWorldBoundingBox().minX(), boxBefore.minX(), 1e-9);
        EXPECT_NEAR(node->getWorldBoundingBox().maxY(), boxBefore.maxY(), 1e-9);
        // When only one of the two parents is mirrored, the flip has to be made up somewhere; with
        // the sign of the x scale kept, the y scale has to take it.
        EXPECT_EQ(node->getScaleX() < 0, c.node.scaleX < 0) << "the node's own mirroring is kept";
        // Many angles look the same, and the nearest to the old number is wanted. In the last row
        // 170 + 350 + 170 = 690 equals 330, which is 20 from 350, while -30 would be 380 away.
        EXPECT_LE(std::abs(node->getRotation() - c.node.rotation), 180 + 1e-9)
            << "rotation " << node->getRotation() << " stays within a half turn of " << c.node.rotation;
        expectSurvived();
        scene->removeAllChildren();
    }
}

TEST_F(NodeReparentTest, KeepingLocalNumbersMovesTheNodeWithItsNewParent) {
    for (const ReparentCase& c : reparentCases()) {
        SCOPED_TRACE(c.name);
        build(c);
        node->changeParent(newParent.get(), 5);
        // These are exact comparisons without a tolerance, since the local numbers must be left
        // untouched and not worked out again.
        EXPECT_EQ(node->getPosition(), c.node.position);
        EXPECT_EQ(node->getScaleX(), c.node.scaleX);
        EXPECT_EQ(node->getScaleY(), c.node.scaleY);
        EXPECT_EQ(node->getRotation(), c.node.rotation);
        expectSameTransform(node->getNodeToWorldTransform(),
                            newParent->getNodeToWorldTransform() * node->getNodeToParentTransform());
        expectSurvived();
        scene->removeAllChildren();
    }
}

TEST_F(NodeReparentTest, MovingInAndOutOfTheRunningSceneRunsTheHooksOnce) {
    build(reparentCases().front());
    auto offstage = ProbeNode::create(journal, "offstage");
    // The offstage parent is in no running scene, so the node exits, but without cleanup: its
    // action stays attached for the return.
    node->changeParent(offstage.get(), 0);
    EXPECT_EQ(*journal, (std::vector<std::string>{"node:exitStarted", "node:exit"}));
    EXPECT_FALSE(node->isRunning());
    EXPECT_FALSE(node->isCleanedUp()) << "moving is not removing";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    journal->clear();
    node->changeParent(newParent.get(), 0);
    EXPECT_EQ(*journal, (std::vector<std::string>{"node:enter", "node:enterFinished"}));
    EXPECT_TRUE(node->isRunning());

    // The newest arrival draws in front of an older child of the same z.
    auto older = ProbeNode::create(journal, "older");
    newParent->addChild(older, 0);
    // The node already has this parent and z. Moving it there again still makes it the newest
    // arrival, ahead of the child added just before.
    node->changeParent(newParent.get(), 0);
    EXPECT_EQ(newParent->getSortedChildren().back(), node.get());

    // Refused: into its own child, or nowhere.
    auto inner = ProbeNode::create(journal, "inner");
    node->addChild(inner);
    journal->clear();
    // Accepting this would hang the node below its own child and cut both off from the scene. Both
    // refusals must warn and run no hook.
    node->changeParent(inner.get(), 0);
    node->changeParentKeepingWorld(nullptr, 0);
    EXPECT_EQ(node->getParent(), newParent.get());
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(journal->empty());
}

}  // namespace
}  // namespace engine
