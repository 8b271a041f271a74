/*
 * Pins down the order and the frame of each scene hook when the director changes scenes, with and
 * without a fade. Probe scenes write their hooks into one journal shared with the fixture, and the
 * tests step the clock and compare the whole journal, so a missing, extra or misplaced hook fails.
 * A fade of d seconds switches scenes at its halfway frame and ends on frame d * 60 counted from
 * the request.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreTest.h"
#include "engine/core/DrawRecorder.h"
#include "engine/core/ProbeNode.h"

namespace engine {
namespace {

// A scene that writes its hooks, with the frame each ran in, into the journal.
class ProbeScene : public Scene {
public:
    // The journal is shared, so its lines outlive the scene that wrote them. The name is set here
    // because note() puts it into each line.
    ProbeScene(std::shared_ptr<std::vector<std::string>> journal, std::string name) : _journal(std::move(journal)) {
        setName(std::move(name));
    }
    // Each hook notes itself before calling the base class, so the scene's line comes ahead of
    // anything the base call sets off.
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterFinished");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStarted");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    // The flag is read before the base call, so a call on a scene already cleaned up adds no line
    // and the journal shows one cleanup per scene.
    void cleanup() override {
        if (!isCleanedUp()) note("cleanup");
        Scene::cleanup();
    }

private:
    // Writes lines such as "30 first:exit". The number is the director's frame count, which is 0
    // until the first step.
    void note(const std::string& hook) {
        _journal->push_back(std::to_string(Director::instance().getFrameCount()) + " " + getName() + ":" + hook);
    }
    std::shared_ptr<std::vector<std::string>> _journal;
};

class DirectorTransitionTest : public CoreTest {
protected:
    std::shared_ptr<ProbeScene> makeScene(const std::string& name) {
        return std::make_shared<ProbeScene>(journal, name);
    }
    // One journal for all the scenes of a test, so the order of lines also shows how the hooks of
    // the old and the new scene interleave.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(DirectorTransitionTest, FadeRunsTheHooksInOrderOnTheirFrames) {
    auto recorder = std::make_unique<DrawRecorder>();
    // The director takes ownership of the recorder, so this plain pointer is good only while the
    // director keeps that renderer.
    DrawRecorder* screen = recorder.get();
    director().setRenderer(std::move(recorder));
    auto first = makeScene("first");
    // Takes effect at once, without a step, which is why both hooks carry frame 0. The fixture's
    // own scene is not a probe and leaves no lines.
    director().runWithScene(first);
    EXPECT_EQ(*journal, (std::vector<std::string>{"0 first:enter", "0 first:enterFinished"}));
    journal->clear();

    bool built = false;
    // Passing a function instead of a scene puts off building the new scene until the switch, when
    // the old one has already been let go, so the two need not be in memory together.
    director().replaceScene(
        [&] {
            built = true;
            EXPECT_EQ(director().getRunningScene(), nullptr) << "the old scene is gone before the new one is made";
            return std::static_pointer_cast<Scene>(makeScene("second"));
        },
        1.0, Color3{255, 255, 255});
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(journal->empty()) << "nothing happens before the next frame";

    // Overlay alpha after the frame: up to white at the switch, back down after it.
    const std::map<int, int> alphaAt = {{10, 85}, {20, 170}, {30, 255}, {40, 170}, {50, 85}, {60, 0}};
    // Each half of the fade takes 30 frames: alpha is 255 * f / 30 up to frame 30, then 255 * (60
    // - f) / 30, so 85 on frame 10 and 170 on frame 40. The build flag is checked on every frame,
    // before the frames without a listed alpha are skipped.
    for (int f = 1; f <= 60; ++f) {
        step();
        EXPECT_EQ(built, f >= 30) << "frame " << f;
        auto it = alphaAt.find(f);
        if (it == alphaAt.end()) continue;
        Color4 overlay = director().fadeOverlay();
        EXPECT_EQ(overlay.a, it->second) << "frame " << f;
        // The recorder clears lastFill at the start of each frame, so a match means this frame
        // drew the overlay and not an earlier one. On frame 60 the cleared value matches too,
        // drawn or not.
        EXPECT_EQ(screen->lastFill.a, it->second) << "drawn at frame " << f;
        if (overlay.a > 0) {
            EXPECT_EQ((Color3{overlay.r, overlay.g, overlay.b}), (Color3{255, 255, 255}));
        }
    }
    EXPECT_EQ(*journal, (std::vector<std::string>{"1 first:exitStarted", "30 first:exit", "30 first:cleanup",
                                                  "30 second:enter", "60 second:enterFinished"}));
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene()->getName(), "second");
    EXPECT_EQ(director().getPreviousSceneName(), "first");
    EXPECT_EQ(screen->frames, 60);
}

TEST_F(DirectorTransitionTest, WithoutAFadeEverythingHappensAtTheStartOfTheNextFrame) {
    auto first = makeScene("first");
    director().runWithScene(first);
    auto second = makeScene("second");
    auto child = ProbeNode::create(nullptr, "child");
    second->addChild(child);
    int childUpdates = 0;
    // Scheduled before the scene runs; interval 0 means a call on every frame. A count of 1 after
    // one step shows that the switch comes before the frame's schedules are run.
    child->schedule([&](double) { ++childUpdates; }, "tick", 0);
    journal->clear();
    director().replaceScene(second);
    step();
    EXPECT_EQ(*journal, (std::vector<std::string>{"1 first:exitStarted", "1 first:exit", "1 first:cleanup",
                                                  "1 second:enter", "1 second:enterFinished"}));
    EXPECT_TRUE(child->hasEnterTransitionFinished());
    EXPECT_EQ(childUpdates, 1) << "the new scene's schedules run in its first frame";
    std::weak_ptr<Scene> gone = first;
    // Drops the test's own reference, so the weak pointer expires only if nothing else still holds
    // the scene.
    first.reset();
    EXPECT_TRUE(gone.expired()) << "the director let the old scene go";
}

TEST_F(DirectorTransitionTest, ASceneAskedForDuringAFadeFollowsIt) {
    director().runWithScene(makeScene("first"));
    director().replaceScene(makeScene("second"), 0.5);
    step(5);
    director().replaceScene(makeScene("third"), 0.5);
    // Frame 30 ends the first fade, whose switch came on frame 15. The director still reports a
    // transition because the change to "third" is yet to come; its own 30 frames end on frame 60.
    step(25);
    EXPECT_EQ(director().getRunningScene()->getName(), "second");
    EXPECT_TRUE(director().isInTransition());
    step(30);
    EXPECT_EQ(director().getRunningScene()->getName(), "third");
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTransitionTest, ANodeAddedToARunningSceneFinishesEnteringAtTheEndOfTheDispatch) {
    auto journalOfNodes = std::make_shared<ProbeNode::Journal>();
    auto host = ProbeNode::create(journalOfNodes, "host");
    scene->addChild(host);
    auto late = ProbeNode::create(journalOfNodes, "late");
    // The parent check makes the add happen once, since this runs on every later frame too. The
    // node enters inside addChild, hence "late:enter" before "host:added", but its enterFinished
    // waits until the callback has returned.
    host->onUpdate = [&](double) {
        if (late->getParent()) return;
        scene->addChild(late);
        host->note("added");
    };
    host->scheduleUpdate();
    journalOfNodes->clear();
    step();
    EXPECT_EQ(*journalOfNodes,
              (std::vector<std::string>{"host:update", "late:enter", "host:added", "late:enterFinished"}));

    // During a fade-in, the node waits for the scene's own enterFinished.
    auto next = std::make_shared<ProbeScene>(journal, "next");
    director().replaceScene(next, 1.0);
    // Half of the 60-frame fade: the new scene has just entered but has not finished entering. A
    // child added now runs at once, and finishes entering only when the fade ends 30 frames later.
    step(30);
    ASSERT_EQ(director().getRunningScene(), next.get());
    auto early = ProbeNode::create(journalOfNodes, "early");
    next->addChild(early);
    EXPECT_TRUE(early->isRunning());
    EXPECT_FALSE(early->hasEnterTransitionFinished());
    step(30);
    EXPECT_TRUE(early->hasEnterTransitionFinished());
}

}  // namespace
}  // namespace engine
