#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ErrorHandler.h"
#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace engine::test {
namespace {

using ActionLifetimeTest = ActionTest;

ActionPtr call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }
ActionPtr counter(int& n) {
    return call([&n] { ++n; });
}
// Appends "<frame><name> " to log when it runs, then runs then.
ActionPtr mark(std::string& log, const char* name, std::function<void()> then = nullptr) {
    return call([&log, name, then] {
        log += std::to_string(Director::instance().getFrameCount()) + name + " ";
        if (then) then();
    });
}

// "remove" takes the node out of the tree at once; the rest of its list still runs,
// then the node is let go.
TEST_F(ActionLifetimeTest, RemoveSelfLetsTheLaterStepsRunThenTheNodeGoes) {
    std::weak_ptr<FrameRecorder> weak = node;
    int after = 0;
    double lastX = 0;
    node->setPosition(0, 0);
    node->runAction(Sequence::create({MoveBy::create(1.0 / 60, {1, 0}), RemoveSelf::create(), counter(after),
                                      MoveBy::create(2.0 / 60, {10, 0}), call([&] {
                                          ++after;
                                          if (auto n = weak.lock()) lastX = n->getPositionX();
                                      })}));
    node.reset();
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(weak.expired());
    frames(1);
    EXPECT_EQ(after, 1);
    frames(1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(lastX, 11);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(running(), 0u);
}

// Everything below removes nodes from inside an action step; the sanitizer build
// checks that nothing touches freed memory, and the counters that nothing runs on a
// removed node afterwards.
TEST_F(ActionLifetimeTest, NodeRemovingItselfStopsItsOwnList) {
    std::weak_ptr<FrameRecorder> weak = node;
    int ran = 0;
    FrameRecorder* self = node.get();
    node->runAction(Sequence::create({call([self] { self->removeFromParent(); }), counter(ran)}));
    node->runAction(Repeat::forever(Sequence::create({DelayTime::create(1.0 / 60), counter(ran)})));
    node.reset();
    frames(3);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionLifetimeTest, NodeRemovingItsParentStopsTheWholeBranch) {
    auto parent = Node::create();
    auto child = Node::create();
    auto earlySibling = Node::create();
    auto lateSibling = Node::create();
    scene->addChild(parent);
    parent->addChild(earlySibling);
    parent->addChild(child);
    parent->addChild(lateSibling);
    int early = 0, late = 0, childAfter = 0;
    earlySibling->runAction(Repeat::forever(counter(early)));
    Node* p = parent.get();
    child->runAction(Sequence::create({call([p] { p->removeFromParent(); }), counter(childAfter)}));
    lateSibling->runAction(Repeat::forever(counter(late)));
    std::weak_ptr<Node> weakParent = parent, weakChild = child, weakEarly = earlySibling, weakLate = lateSibling;
    parent.reset();
    child.reset();
    earlySibling.reset();
    lateSibling.reset();
    frames(3);
    EXPECT_EQ(early, 1);  // it ran on frame 1 before the removal
    EXPECT_EQ(late, 0);
    EXPECT_EQ(childAfter, 0);
    EXPECT_TRUE(weakParent.expired());
    EXPECT_TRUE(weakChild.expired());
    EXPECT_TRUE(weakEarly.expired());
    EXPECT_TRUE(weakLate.expired());
}

TEST_F(ActionLifetimeTest, NodeRemovingASiblingStopsTheSiblingsActions) {
    auto sibling = Node::create();
    scene->addChild(sibling);
    int siblingRuns = 0, ownRuns = 0;
    Node* s = sibling.get();
    node->runAction(Sequence::create({call([s] { s->removeFromParent(); }), counter(ownRuns)}));
    sibling->runAction(Repeat::forever(counter(siblingRuns)));
    std::weak_ptr<Node> weak = sibling;
    sibling.reset();
    frames(2);
    EXPECT_EQ(siblingRuns, 0);
    EXPECT_EQ(ownRuns, 1);
    EXPECT_TRUE(weak.expired());
}

// stopAllActions from inside one of the node's own steps halts every container at once.
TEST_F(ActionLifetimeTest, StopFromInsideAStepHaltsEveryContainer) {
    struct Case {
        const char* name;
        std::function<ActionPtr(Node*, int&)> make;
    };
    const Case cases[] = {
        {"sequence",
         [](Node* n, int& ran) {
             return Sequence::create({call([n] { n->stopAllActions(); }), counter(ran), DelayTime::create(1),
                                      counter(ran)});
         }},
        {"spawn",
         [](Node* n, int& ran) {
             return Spawn::create({call([n] { n->stopAllActions(); }), Repeat::forever(counter(ran))});
         }},
        {"repeat of a step with no length",
         [](Node* n, int& ran) {
             auto body = Sequence::create({counter(ran), call([n, &ran] {
                                               if (ran == 2) n->stopAllActions();
                                           })});
             return Repeat::create(body, 50);
         }},
        {"eased sequence",
         [](Node* n, int& ran) {
             return Ease::create(Sequence::create({DelayTime::create(0.1), call([n] { n->stopAllActions(); }),
                                                   counter(ran), MoveBy::create(0.5, {1, 1}), counter(ran)}),
                                 Easing(Easing::Curve::In, 2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int ran = 0;
        node->runAction(c.make(node.get(), ran));
        frames(90);
        EXPECT_LE(ran, 2);
        if (std::string(c.name) != "repeat of a step with no length") {
            EXPECT_EQ(ran, 0);
        } else {
            EXPECT_EQ(ran, 2);
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Changes to the running list made from inside a step: actions step in start order, one
// stopped later in the list does not step that frame, one stopped earlier has already
// stepped, and actions started during the step (enough to move the list) wait for the
// next frame while the one that started them still ends normally.
TEST_F(ActionLifetimeTest, ChangesToTheListFromInsideAStepKeepTheOrder) {
    struct Case {
        const char* name;
        // Starts the actions on n; each appends "<frame><name> " to log when it steps.
        // held keeps a handle an action needs to stop.
        std::function<void(Node* n, std::string& log, ActionPtr& held)> start;
        std::string expected;  // after two frames
        std::size_t runningAfter;
    };
    std::string started;
    for (int i = 0; i < 40; ++i) started += "2n ";
    const Case cases[] = {
        {"stopping a later action",
         [](Node* n, std::string& log, ActionPtr& later) {
             n->runAction(mark(log, "a", [n, &later] { n->stopAction(later); }));
             later = n->runAction(Repeat::forever(mark(log, "b")));
             n->runAction(Repeat::forever(mark(log, "c")));
         },
         "1a 1c 2c ", 1},
        {"stopping an earlier action",
         [](Node* n, std::string& log, ActionPtr&) {
             ActionPtr earlier = n->runAction(Repeat::forever(mark(log, "a")));
             n->runAction(mark(log, "b", [n, earlier] { n->stopAction(earlier); }));
             n->runAction(Repeat::forever(mark(log, "c")));
         },
         "1a 1b 1c 2c ", 1},
        {"stopping itself",
         [](Node* n, std::string& log, ActionPtr& self) {
             self = n->runAction(Repeat::forever(mark(log, "a", [n, &self] { n->stopAction(self); })));
             n->runAction(Repeat::forever(mark(log, "b")));
         },
         "1a 1b 2b ", 1},
        {"starting many actions",
         [](Node* n, std::string& log, ActionPtr&) {
             n->runAction(mark(log, "a", [n, &log] {
                 for (int i = 0; i < 40; ++i) n->runAction(mark(log, "n"));
             }));
             n->runAction(Repeat::forever(mark(log, "b")));
         },
         "1a 1b 2b " + started, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string log;
        ActionPtr held;
        c.start(node.get(), log, held);
        frames(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(running(), c.runningAfter);
    }
}

TEST_F(ActionLifetimeTest, StopByTagStopsOnlyThatAction) {
    node->setPosition(0, 0);
    ActionPtr across = MoveBy::create(1, {100, 0});
    across->setTag(1);
    ActionPtr up = MoveBy::create(1, {0, 100});
    up->setTag(2);
    node->runAction(across);
    node->runAction(up);
    EXPECT_EQ(node->getActionByTag(1), across);
    frames(30);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_EQ(node->getActionByTag(2), up);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-9);
    EXPECT_EQ(node->getPositionY(), 100);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
}

TEST_F(ActionLifetimeTest, StopByHandleLeavesTheOthersRunning) {
    int kept = 0, stopped = 0;
    ActionPtr keep = node->runAction(Repeat::forever(counter(kept)));
    ActionPtr stop = node->runAction(Repeat::forever(counter(stopped)));
    frames(2);
    node->stopAction(stop);
    frames(2);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(stop->isRunning());
    EXPECT_TRUE(keep->isRunning());
}

// A step that throws goes to the error handler; its list ends there and the game goes on.
TEST_F(ActionLifetimeTest, ThrowingStepIsReportedAndEndsOnlyItsList) {
    std::vector<ErrorInfo> errors;
    auto previous = ErrorHandler::install([&](const ErrorInfo& e) { errors.push_back(e); });
    int after = 0, other = 0;
    node->runAction(Sequence::create({call([] { throw std::runtime_error("boom"); }), counter(after)}));
    node->runAction(Repeat::forever(counter(other)));
    frames(2);
    ErrorHandler::install(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, DispatchKind::Action);
    EXPECT_EQ(errors[0].message, "boom");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(other, 2);
}

}  // namespace
}  // namespace engine::test
