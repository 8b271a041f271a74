/*
 * Checks that an exception thrown in a callback is caught, reaches the error handler with the
 * right kind, message and node path, and does not stop the game. The first test crosses a table of
 * seven ways to throw with three thrown types, 21 runs in all. The other two cover a hit test that
 * throws and a handler that itself throws. Reports are read from the fixture's errors and warnings
 * lists, and step() runs the frames in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ScriptError.h"
#include "engine/core/CoreTest.h"
#include "engine/core/ProbeNode.h"
#include "engine/core/TickAction.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

// A node whose hit test throws, as a picture-based test of a broken picture might.
class BrokenHitNode : public Node {
public:
    bool hitTest(const Vec2&) const override { throw std::runtime_error("no picture to test"); }
    std::string typeName() const override { return "BrokenHit"; }
};

using ErrorDispatchTest = CoreTest;

// How each dispatch kind is made to throw from a node named "thrower" in the scene.
struct ThrowCase {
    std::string name;
    DispatchKind kind;
    // Hooks the throwing function into the node, or into the director for the frame listener; the
    // touch rows also send the touch. The caller runs a frame afterwards.
    std::function<void(ProbeNode&, std::function<void()>)> arm;
};

const std::vector<ThrowCase>& throwCases() {
    static const std::vector<ThrowCase> cases = {
        {"touch began", DispatchKind::Touch,
         [](ProbeNode& n, std::function<void()> boom) {
             n.setTouchEnabled(true);
             n.began = [boom](const Touch&, const TouchEvent&) -> TouchResult {
                 boom();
                 return TouchResult::Swallow;
             };
             Director::instance().touchDispatcher().touchBegan(1, {10, 10});
         }},
        {"touch ended", DispatchKind::Touch,
         [](ProbeNode& n, std::function<void()> boom) {
             n.setTouchEnabled(true);
             // The touch has to be claimed first: a probe without a began function answers Pass.
             n.began = [](const Touch&, const TouchEvent&) { return TouchResult::Swallow; };
             n.ended = [boom](const Touch&, const TouchEvent&) { boom(); };
             Director::instance().touchDispatcher().touchBegan(1, {10, 10});
             Director::instance().touchDispatcher().touchEnded(1, {10, 10});
         }},
        {"action step", DispatchKind::Action, [](ProbeNode& n, std::function<void()> boom) { n.runAction(TickAction::create(-1, boom)); }},
        {"interval", DispatchKind::Schedule,
         [](ProbeNode& n, std::function<void()> boom) { n.schedule([boom](double) { boom(); }, "i", 0); }},
        {"delayed call", DispatchKind::DelayedCall,
         [](ProbeNode& n, std::function<void()> boom) { n.scheduleOnce([boom](double) { boom(); }, 0, "d"); }},
        {"update", DispatchKind::Update,
         [](ProbeNode& n, std::function<void()> boom) {
             n.onUpdate = [boom](double) { boom(); };
             n.scheduleUpdate();
         }},
        {"frame listener", DispatchKind::Update,
         [](ProbeNode&, std::function<void()> boom) {
             // The listener hangs on the director, not on the node, so emptying the scene does not
             // remove it; the test takes it off by name.
             Director::instance().addFrameListener("boom", [boom](double) { boom(); });
         }},
    };
    return cases;
}

TEST_F(ErrorDispatchTest, EveryDispatchKindReachesTheHandlerAndTheGameGoesOn) {
    struct Thrown {
        std::string name;
        std::function<void()> boom;
        std::string message;
    };
    const std::vector<Thrown> throws = {
        {"script error", [] { throw ScriptError("bad record"); }, "bad record"},
        {"std exception", [] { throw std::out_of_range("index 9"); }, "index 9"},
        {"anything else", [] { throw 42; }, "unknown error"},
    };
    for (const ThrowCase& c : throwCases()) {
        for (const Thrown& t : throws) {
            SCOPED_TRACE(c.name + " / " + t.name);
            errors.clear();
            auto thrower = ProbeNode::create(nullptr, "thrower");
            scene->addChild(thrower);
            int laterFrames = 0;
            auto witness = Node::create();
            scene->addChild(witness);
            // The counter is a local captured by reference, so the witness must be out of the
            // scene before this iteration ends.
            witness->schedule([&](double) { ++laterFrames; }, "alive", 0);

            c.arm(*thrower, t.boom);
            step();
            // Stops the test here, because front() on an empty list is undefined.
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.front().kind, c.kind);
            EXPECT_EQ(errors.front().message, t.message);
            // A frame listener belongs to no node, so there is no path to compare.
            if (c.name != "frame listener") {
                EXPECT_EQ(errors.front().where, "Scene(test)/Probe(thrower)");
            }
            EXPECT_EQ(errors.front().stack.empty(), t.name != "script error") << "only our own error carries a stack";
            // One frame has already run, so the witness must reach 1 + 2 = 3; a throw that cut it
            // off would leave the count lower.
            step(2);
            EXPECT_EQ(laterFrames, 3) << "the frame went on, and the next ones ran";

            director().removeFrameListener("boom");
            scene->removeAllChildren();
        }
    }
}

TEST_F(ErrorDispatchTest, AThrowingHitTestCostsOnlyThatNode) {
    auto broken = std::make_shared<BrokenHitNode>();
    broken->setTouchEnabled(true);
    // The broken node lies in front at z 5, so the good one at z 0 gets the touch only if the
    // throw counts as a miss.
    scene->addChild(broken, 5);
    auto good = ProbeNode::create(nullptr, "good");
    good->setTouchEnabled(true);
    scene->addChild(good, 0);
    bool reached = false;
    good->began = [&](const Touch&, const TouchEvent&) {
        reached = true;
        return TouchResult::Swallow;
    };
    director().touchDispatcher().touchBegan(1, {10, 10});
    step();
    EXPECT_TRUE(reached);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, DispatchKind::Touch);
    // The node has no name, and its part of the path is then the bare type name without brackets.
    EXPECT_EQ(errors[0].where, "Scene(test)/BrokenHit");
}

TEST_F(ErrorDispatchTest, AFailingActionIsDroppedAndAFailingHandlerIsContained) {
    auto node = Node::create();
    scene->addChild(node);
    auto bad = TickAction::create(-1, [] { throw ScriptError("step failed"); });
    node->runAction(bad);
    step(3);
    EXPECT_EQ(errors.size(), 1u) << "a step that threw is not stepped again";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // From here the handler itself throws, so the outcome is read from the warnings and the frame
    // count: 3 + 2 = 5 frames in spite of it.
    ErrorHandler::install([](const ErrorInfo&) { throw std::runtime_error("handler broke"); });
    node->schedule([](double) { throw ScriptError("again"); }, "again", 0);
    step(2);
    EXPECT_EQ(director().getFrameCount(), 5u);
    EXPECT_FALSE(warnings.empty()) << "the failing handler is written to the log";
}

}  // namespace
}  // namespace engine
