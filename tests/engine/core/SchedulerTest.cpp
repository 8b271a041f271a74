/*
 * Drives the scheduler frame by frame and checks which callbacks ran, in which frame and in what
 * order. Each test registers callbacks through a node or straight with the scheduler, advances the
 * clock with step(), and compares a log or counter that the callbacks fill through captured
 * references. One step is one frame of 1/60 s and the first step of a test is frame 1, so times
 * turn into frame numbers: 0.5 s ends in frame 30.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/CoreTest.h"
#include "engine/core/ProbeNode.h"
#include "engine/core/TickAction.h"

namespace engine {
namespace {

using SchedulerTest = CoreTest;

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
    std::vector<std::string> order;
    auto make = [&](const std::string& name, int priority) {
        auto n = ProbeNode::create(nullptr, name);
        scene->addChild(n);
        n->onUpdate = [&order, name](double dt) {
            EXPECT_DOUBLE_EQ(dt, Director::kFrameSeconds);
            order.push_back(name);
        };
        n->scheduleUpdate(priority);
        return n;
    };
    auto late = make("late", 10);
    auto first = make("first", -5);
    auto zeroA = make("zeroA", 0);
    // A null target ties the callback to no node. It still takes its turn by registration among
    // the updates of priority 0, between zeroA and zeroB.
    director().scheduler().scheduleUpdate(nullptr, 0, [&](double) { order.push_back("global"); });
    auto zeroB = make("zeroB", 0);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "zeroA", "global", "zeroB", "late"}));

    // A new priority re-registers the update.
    order.clear();
    // The priority is 0 as before, yet registering again puts zeroA at the back of its group,
    // behind zeroB.
    zeroA->scheduleUpdate(0);
    first->unscheduleUpdate();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"global", "zeroB", "zeroA", "late"}));
}

TEST_F(SchedulerTest, IntervalsFireOnExactFrames) {
    struct Case {
        std::string name;
        double interval;
        // Runs after the first one, so 2 gives three runs and 0 gives one; -1 goes on until it is
        // unscheduled.
        int repeat;
        // Seconds before the first run, in place of the first interval: 1.0 with an interval of
        // 0.5 fires in frames 60, 90 and 120.
        double delay;
        std::vector<int> frames;  // frames it fires in, among the first 130
    };
    auto everyFrame = [] {
        std::vector<int> v;
        for (int f = 1; f <= 130; ++f) v.push_back(f);
        return v;
    };
    auto every = [](int start, int period) {
        std::vector<int> v;
        for (int f = start; f <= 130; f += period) v.push_back(f);
        return v;
    };
    // Fractions of a frame carry over instead of being rounded at each run. 0.07 s is 4.2 frames,
    // so the runs fall due at 4.2, 8.4, 12.6, 16.8 and 21 frames and fire in frames 5, 9, 13, 17
    // and 21; restarting from zero at each run would give 5, 10, 15.
    const std::vector<Case> cases = {
        {"every frame for ever", 0, -1, 0, everyFrame()},
        {"every frame, 3 repeats", 0, 3, 0, {1, 2, 3, 4}},
        {"every half second, 2 repeats", 0.5, 2, 0, {30, 60, 90}},
        {"delayed 1 s, then every half second twice more", 0.5, 2, 1.0, {60, 90, 120}},
        {"every tenth of a second for ever", 0.1, -1, 0, every(6, 6)},
        {"every 1/30 s", 1.0 / 30, -1, 0, every(2, 2)},
        {"0.07 s waits", 0.07, 4, 0, {5, 9, 13, 17, 21}},  // 0.07 = 4.2 frames, remainders carried
        {"59 steps of 1/60 s", 1.0 / 60, 58, 0, every(1, 1)},
        {"once, no delay", 0, 0, 0, {1}},
        {"once after 2 s", 0, 0, 2.0, {120}},
    };
    std::vector<std::vector<int>> fired(cases.size());
    auto owner = Node::create();
    scene->addChild(owner);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The index is copied because i changes with the loop; fired already has its full size, so
        // each timer writes to its own list.
        owner->schedule([&fired, i](double) { fired[i].push_back(static_cast<int>(Director::instance().getFrameCount())); },
                        c.name, c.interval, c.repeat, c.delay);
    }
    step(130);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<int> expected = cases[i].frames;
        // every(1, 1) lists all 130 frames; 58 repeats make 59 runs, so the list is cut there.
        if (cases[i].name == "59 steps of 1/60 s") expected.resize(59);
        EXPECT_EQ(fired[i], expected) << cases[i].name;
        bool forever = cases[i].repeat < 0;
        // A timer that has used up its repeats drops its key by itself. The last finite run is in
        // frame 120, within the 130.
        EXPECT_EQ(owner->isScheduled(cases[i].name), forever) << cases[i].name;
    }
}

TEST_F(SchedulerTest, ScheduleOnceAndCallsAddedDuringAFrame) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<int> at;
    node->scheduleOnce([&](double) { at.push_back(static_cast<int>(frame())); }, 0.5, "half");
    // Registered in frame 5: counts from the frame after.
    node->schedule(
        [&](double) {
            if (frame() != 5) return;
            // 0.5 s is 30 frames counted from frame 6, so this fires in frame 35. The 1000 added
            // sets it apart from the run of "half" in frame 30.
            node->scheduleOnce([&](double) { at.push_back(1000 + static_cast<int>(frame())); }, 0.5, "later");
        },
        "watch", 0);
    step(40);
    EXPECT_EQ(at, (std::vector<int>{30, 1035}));
    EXPECT_FALSE(node->isScheduled("half"));

    // Rescheduling by the same key replaces; unscheduling stops it.
    int hits = 0;
    node->scheduleOnce([&](double) { hits += 1; }, 0.1, "k");
    // Takes over the key before the first call is due, so only the 10 is added, 12 frames later.
    node->scheduleOnce([&](double) { hits += 10; }, 0.2, "k");
    step(20);
    EXPECT_EQ(hits, 10);
    node->schedule([&](double) { ++hits; }, "k", 0);
    step(2);
    node->unschedule("k");
    step(2);
    EXPECT_EQ(hits, 12);
    EXPECT_FALSE(node->isScheduled("k"));
}

// Updates registered by an update land in the sorted list before, between and after the
// ones still to run this frame: none of them runs before the next frame, and no update of
// the frame is skipped or run twice because the list moved under it.
TEST_F(SchedulerTest, UpdatesAddedByAnUpdateWaitForTheNextFrame) {
    std::vector<std::string> order;
    auto make = [&](const std::string& name) {
        auto n = ProbeNode::create(nullptr, name);
        scene->addChild(n);
        n->onUpdate = [&order, name](double) { order.push_back(name); };
        return n;
    };
    auto before = make("new-1"), between = make("new1"), after = make("new3"), b = make("b2");
    auto a = make("a0");
    a->onUpdate = [&](double) {
        order.push_back("a0");
        // Registers in the first frame only; doing it again in frame 2 would register the same
        // updates anew while the expected order is being checked.
        if (frame() != 1) return;
        before->scheduleUpdate(-1);
        between->scheduleUpdate(1);
        after->scheduleUpdate(3);
        b->schedule([&](double) { order.push_back("timer"); }, "timer", 0);
    };
    a->scheduleUpdate(0);
    b->scheduleUpdate(2);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "b2"}));
    order.clear();
    step();
    // Timers run after the updates of a frame, so "timer" follows even the update of priority 3.
    EXPECT_EQ(order, (std::vector<std::string>{"new-1", "a0", "new1", "b2", "new3", "timer"}));
}

TEST_F(SchedulerTest, ACallbackMayReplaceOrCancelItself) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->schedule(
        [&](double) {
            log.push_back("first " + std::to_string(frame()));
            // Takes the key of the callback that is running. Its first run waits for the next
            // frame, and one repeat gives runs in frames 2 and 3, so frame 4 logs nothing.
            node->schedule([&](double) { log.push_back("second " + std::to_string(frame())); }, "self", 0, 1);
        },
        "self", 0);
    node->schedule(
        [&](double) {
            log.push_back("quit " + std::to_string(frame()));
            node->unschedule("quitter");
        },
        "quitter", 0);
    step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "quit 1", "second 2", "second 3"}));
}

TEST_F(SchedulerTest, PauseAndResumeKeepTiming) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<int> timer, updates;
    auto ticks = TickAction::create(60);
    node->runAction(ticks);
    node->schedule([&](double) { timer.push_back(static_cast<int>(frame())); }, "half", 0.5);
    director().scheduler().scheduleUpdate(node.get(), 0, [&](double) { updates.push_back(static_cast<int>(frame())); });
    step(20);
    node->pause();
    EXPECT_TRUE(node->isPaused());
    step(100);
    EXPECT_TRUE(timer.empty());
    EXPECT_EQ(updates.size(), 20u);
    EXPECT_EQ(ticks->steps(), 20);
    node->resume();
    step(40);
    // The timer had counted 20 of its 30 frames when the pause covered frames 21 to 120. It needs
    // ten more, up to 130, and then a full 30, up to 160.
    EXPECT_EQ(timer, (std::vector<int>{130, 160})) << "ten more frames finish the first half second";
    EXPECT_EQ(updates.size(), 60u);
    EXPECT_EQ(ticks->steps(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "the action ended after its 60 steps";

    // An action started on a paused node waits for the resume.
    node->pause();
    auto waiting = TickAction::create(1);
    node->runAction(waiting);
    step(5);
    EXPECT_EQ(waiting->steps(), 0);
    node->resume();
    step();
    EXPECT_EQ(waiting->steps(), 1);
}

TEST_F(SchedulerTest, SchedulesDieWithTheirNode) {
    int runs = 0;
    auto removed = Node::create();
    scene->addChild(removed);
    removed->schedule([&](double) { ++runs; }, "t", 0);
    removed->scheduleOnce([&](double) { ++runs; }, 0.1, "once");
    removed->scheduleUpdate();
    removed->runAction(TickAction::create(-1, [&] { ++runs; }));
    step();
    // One run each from the timer and the action; "once" is due in frame 6, after the removal.
    EXPECT_EQ(runs, 2);
    removed->removeFromParent();
    EXPECT_FALSE(removed->isScheduled("t"));
    EXPECT_EQ(removed->getNumberOfRunningActions(), 0u);
    step(10);
    EXPECT_EQ(runs, 2);

    // A node let go without a cleanup takes its schedules and actions with it, and a
    // new node (maybe at the same address) starts with none of them.
    auto dropped = Node::create();
    std::weak_ptr<Node> watch = dropped;
    dropped->schedule([&](double) { ++runs; }, "t", 0);
    dropped->runAction(TickAction::create(-1, [&] { ++runs; }));
    dropped.reset();
    // Neither the schedule nor the action may hold a strong reference, or the node would live on
    // here.
    EXPECT_TRUE(watch.expired());
    auto fresh = Node::create();
    EXPECT_FALSE(fresh->isScheduled("t"));
    EXPECT_EQ(fresh->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fresh->getActionByTag(-1), nullptr);
    step(5);
    EXPECT_EQ(runs, 2);

    // A node removed, cleaned up and added again is cleaned up again next time.
    scene->addChild(removed);
    removed->schedule([&](double) { ++runs; }, "again", 0);
    removed->runAction(TickAction::create(-1, [&] { ++runs; }));
    step();
    EXPECT_EQ(runs, 4);
    removed->removeFromParent();
    step(5);
    EXPECT_EQ(runs, 4) << "nothing runs on the node removed a second time";
    // Asks the manager rather than the node, so actions left behind by the dropped node would show
    // up too.
    EXPECT_EQ(director().actionManager().numberOfRunningActions(), 0u);
}

// A node that starts work in its constructor, before any shared pointer holds it.
class EagerNode : public Node {
public:
    explicit EagerNode(int& runs) {
        schedule([&runs](double) { ++runs; }, "early", 0);
        runAction(TickAction::create(-1, [&runs] { ++runs; }));
    }
};

// The schedule and the action are refused, not put off: each gives one warning, and nothing runs
// even once the node is in the scene.
TEST_F(SchedulerTest, WorkStartedInAConstructorIsRefusedAloud) {
    int runs = 0;
    auto eager = std::make_shared<EagerNode>(runs);
    scene->addChild(eager);
    step(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(eager->isScheduled("early"));
}

// With a null target the key tells the callbacks apart: cancelling "a" after two frames leaves "b"
// to run in all four.
TEST_F(SchedulerTest, GlobalCallbacksAreNamedByKey) {
    int a = 0, b = 0;
    Scheduler& s = director().scheduler();
    s.schedule([&](double) { ++a; }, nullptr, "a", 0, -1, 0);
    s.schedule([&](double) { ++b; }, nullptr, "b", 0, -1, 0);
    step(2);
    s.unschedule("a", nullptr);
    EXPECT_FALSE(s.isScheduled("a", nullptr));
    EXPECT_TRUE(s.isScheduled("b", nullptr));
    step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

}  // namespace
}  // namespace engine
