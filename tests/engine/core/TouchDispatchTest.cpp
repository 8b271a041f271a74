/*
 * Checks which nodes a touch is offered to, in what order, and who gets the rest of its events.
 * The tests feed fingers in through touchBegan, touchMoved, touchEnded and touchCancelled; these
 * are queued and reach the nodes during the next step(). The probes write what they receive into
 * one shared journal, which events() reads and empties. Further tests ask candidatesAt directly,
 * or let handlers throw, remove nodes or change the scene while the queue is being delivered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ErrorHandler.h"
#include "engine/core/CoreTest.h"
#include "engine/core/ProbeNode.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

class TouchDispatchTest : public CoreTest {
protected:
    // A touch-enabled 100 x 100 probe at (x, y) under parent.
    ProbePtr target(const std::string& name, Node& parent, double z = 0, Vec2 at = {0, 0}) {
        auto n = ProbeNode::create(journal, name);
        n->setTouchEnabled(true);
        n->setPosition(at);
        parent.addChild(n, z);
        return n;
    }
    TouchDispatcher& touches() { return director().touchDispatcher(); }
    // The journal's touch events, in order.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : *journal)
            for (const char* kind : {":began", ":moved", ":ended", ":cancelled"})
                if (e.ends_with(kind)) out.push_back(e);
        // Empties the journal, other entries included, so each call returns what came since the
        // last one. A test that needs other entries reads the journal itself.
        journal->clear();
        return out;
    }

    std::shared_ptr<ProbeNode::Journal> journal = std::make_shared<ProbeNode::Journal>();
};

// Swallow takes the finger and stops the walk, Claim takes it and lets the nodes behind be asked,
// Pass lets it go by. Only nodes that took the finger get its later moves and end, in the same
// front to back order.
TEST_F(TouchDispatchTest, SwallowClaimAndPassFrontToBack) {
    struct Case {
        TouchResult front, middle, back;
        std::vector<std::string> onBegan;  // after the began
        std::vector<std::string> onEnd;    // after a move and the end
    };
    using R = TouchResult;
    const std::vector<Case> cases = {
        {R::Pass, R::Pass, R::Pass, {"front:began", "middle:began", "back:began"}, {}},
        {R::Swallow, R::Pass, R::Pass, {"front:began"}, {"front:moved", "front:ended"}},
        {R::Claim, R::Swallow, R::Pass,
         {"front:began", "middle:began"},
         {"front:moved", "middle:moved", "front:ended", "middle:ended"}},
        {R::Pass, R::Claim, R::Claim,
         {"front:began", "middle:began", "back:began"},
         {"middle:moved", "back:moved", "middle:ended", "back:ended"}},
        {R::Pass, R::Pass, R::Swallow, {"front:began", "middle:began", "back:began"}, {"back:moved", "back:ended"}},
    };
    auto back = target("back", *scene, 0);
    auto middle = target("middle", *scene, 1);
    auto front = target("front", *scene, 0);  // z ties: the later child is in front ...
    front->setLocalZOrder(1);                 // ... also after a z change
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.onBegan));
        front->began = [&](const Touch&, const TouchEvent&) { return c.front; };
        middle->began = [&](const Touch&, const TouchEvent&) { return c.middle; };
        back->began = [&](const Touch&, const TouchEvent&) { return c.back; };
        touches().touchBegan(1, {50, 50});
        // Delivers the began before the move and the end are queued, so that the two phases can be
        // compared apart. The handlers also read c by reference and must run within this round.
        step();
        EXPECT_EQ(events(), c.onBegan);
        touches().touchMoved(1, {60, 60});
        touches().touchEnded(1, {60, 60});
        step();
        EXPECT_EQ(events(), c.onEnd);
    }
}

TEST_F(TouchDispatchTest, HitFollowsDrawOrderAndSkipsHiddenOrDeafNodes) {
    auto parent = target("parent", *scene, 0);
    auto behind = target("behind", *parent, -1, {10, 10});  // drawn behind the parent's content
    // Covers (10, 10) to (110, 110), so (50, 50) hits it as well as the parent, while (5, 5) hits
    // the parent without it.
    auto child = target("child", *parent, 0, {10, 10});
    auto hidden = target("hidden", *scene, 5);
    hidden->setVisible(false);
    auto hiddenParent = ProbeNode::create(journal, "hiddenParent");
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent, 6);
    // Touch-enabled and visible itself, but left out because its parent is hidden.
    target("underHidden", *hiddenParent, 0);
    auto deaf = ProbeNode::create(journal, "deaf");
    scene->addChild(deaf, 7);
    auto far = target("far", *scene, 8, {500, 500});
    // Lies far from the points tested, yet is offered at each of them. Being touchable anywhere
    // widens its area, not its place in the order: z -5 still puts it last.
    auto anywhere = target("anywhere", *scene, -5, {900, 900});
    anywhere->setTouchAnywhere(true);

    auto names = [](const std::vector<Node*>& v) {
        std::vector<std::string> out;
        for (Node* n : v) out.push_back(n->getName());
        return out;
    };
    EXPECT_EQ(names(touches().candidatesAt(scene.get(), {50, 50})),
              (std::vector<std::string>{"child", "parent", "behind", "anywhere"}));
    EXPECT_EQ(names(touches().candidatesAt(scene.get(), {5, 5})), (std::vector<std::string>{"parent", "anywhere"}));
    EXPECT_EQ(names(touches().candidatesAt(scene.get(), {550, 550})), (std::vector<std::string>{"far", "anywhere"}));
    EXPECT_TRUE(touches().candidatesAt(nullptr, {50, 50}).empty());

    // A real touch must reach the nodes in the order candidatesAt gives. No began handler is set,
    // and the probes let the touch go on.
    touches().touchBegan(1, {50, 50});
    step();
    EXPECT_EQ(events(), (std::vector<std::string>{"child:began", "parent:began", "behind:began", "anywhere:began"}));
}

// A node whose hit test, or whose answer for its children, throws: as a probe, but
// each answer can be made to throw.
class ThrowingNode : public ProbeNode {
public:
    using ProbeNode::ProbeNode;
    bool throwOnHit = false, throwOnChildren = false;
    bool hitTest(const Vec2& p) const override {
        if (throwOnHit) throw std::runtime_error(getName() + " hit");
        return ProbeNode::hitTest(p);
    }
    bool allowsChildTouchAt(const Vec2& p) const override {
        if (throwOnChildren) throw std::runtime_error(getName() + " children");
        return ProbeNode::allowsChildTouchAt(p);
    }
};

TEST_F(TouchDispatchTest, AThrowingHitTestCostsOnlyItsOwnNodeAndTheWalkGoesOn) {
    std::vector<std::string> reported;
    // install returns the handler it replaces. That one is put back at the end because this one
    // refers to reported, a local of the test.
    auto previous = ErrorHandler::install([&](const ErrorInfo& e) {
        EXPECT_EQ(e.kind, DispatchKind::Touch);
        reported.push_back(e.message);
    });
    auto back = target("back", *scene, 0);
    auto box = std::make_shared<ThrowingNode>(journal, "box");
    box->setContentSize({100, 100});
    box->setTouchEnabled(true);
    scene->addChild(box, 1);
    auto inBox = target("inBox", *box, 0);
    auto front = target("front", *scene, 2);
    auto names = [&] {
        std::vector<std::string> out;
        for (Node* n : touches().candidatesAt(scene.get(), {50, 50})) out.push_back(n->getName());
        return out;
    };
    struct Case {
        bool onHit, onChildren;
        std::vector<std::string> offered;
        std::vector<std::string> errors;
    };
    // A throwing hit test leaves out the box alone, and inBox is still offered; a throwing answer
    // for the children leaves out inBox and keeps the box. When both throw, the error for the
    // children comes first, because they are drawn in front and so are asked for before the box
    // itself.
    const std::vector<Case> cases = {
        {false, false, {"front", "inBox", "box", "back"}, {}},
        {true, false, {"front", "inBox", "back"}, {"box hit"}},
        {false, true, {"front", "box", "back"}, {"box children"}},
        {true, true, {"front", "back"}, {"box children", "box hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onHit << c.onChildren);
        box->throwOnHit = c.onHit;
        box->throwOnChildren = c.onChildren;
        reported.clear();
        EXPECT_EQ(names(), c.offered);
        EXPECT_EQ(reported, c.errors);
    }
    ErrorHandler::install(previous);
}

TEST_F(TouchDispatchTest, MovesAndEndsGoToTheOwnerOfEachFinger) {
    auto left = target("left", *scene, 0, {0, 0});
    auto right = target("right", *scene, 0, {200, 0});
    // Each node takes its own finger: x 50 falls in left, which spans 0 to 100, and x 250 in
    // right, which spans 200 to 300.
    for (const auto& n : {left, right}) n->began = [](const Touch&, const TouchEvent&) { return TouchResult::Swallow; };
    std::vector<Touch> seenByRight;
    right->moved = [&](const Touch& t, const TouchEvent& e) {
        seenByRight.push_back(t);
        EXPECT_EQ(e.touches.size(), 2u) << "the event lists every finger down";
    };
    touches().touchBegan(1, {50, 50});
    touches().touchBegan(2, {250, 50});
    touches().touchMoved(2, {260, 70});
    touches().touchMoved(1, {40, 40});
    touches().touchMoved(2, {270, 80});
    touches().touchEnded(1, {40, 40});
    touches().touchCancelled(2, {270, 80});
    touches().touchMoved(2, {1, 1});  // after its end: ignored
    step();
    EXPECT_EQ(events(), (std::vector<std::string>{"left:began", "right:began", "right:moved", "left:moved",
                                                  "right:moved", "left:ended", "right:cancelled"}));
    ASSERT_EQ(seenByRight.size(), 2u);
    EXPECT_EQ(seenByRight[1].id, 2);
    EXPECT_EQ(seenByRight[1].location, (Vec2{270, 80}));
    // The previous location is that of the move before, (260, 70), while the start location stays
    // where the finger came down.
    EXPECT_EQ(seenByRight[1].previousLocation, (Vec2{260, 70}));
    EXPECT_EQ(seenByRight[1].startLocation, (Vec2{250, 50}));
    EXPECT_EQ(touches().fingerCount(), 0);
}

TEST_F(TouchDispatchTest, FingerCountRisesBeforeBeganAndFallsBeforeEnd) {
    auto pad = target("pad", *scene);
    std::vector<int> counts;
    pad->began = [&](const Touch&, const TouchEvent&) {
        counts.push_back(touches().fingerCount());
        return TouchResult::Swallow;
    };
    pad->ended = [&](const Touch&, const TouchEvent&) { counts.push_back(touches().fingerCount()); };
    touches().touchBegan(1, {10, 10});
    touches().touchBegan(2, {20, 20});
    touches().touchEnded(1, {10, 10});
    touches().touchEnded(2, {20, 20});
    step();
    // All four inputs were queued before the step, so the count follows delivery, not arrival. A
    // began already counts its own finger (1, 2); an end no longer does (1, 0).
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));

    // A began for a finger already down ends the old one first; an end on nothing counts
    // nothing; a finger off every node still counts.
    touches().touchBegan(3, {10, 10});
    // Finger 3 stays one finger, 9 was never down, and 4 counts though it hits nothing, which
    // gives 2.
    touches().touchBegan(3, {20, 20});
    touches().touchEnded(9, {0, 0});
    touches().touchBegan(4, {5000, 5000});
    step();
    EXPECT_EQ(touches().fingerCount(), 2);
    EXPECT_TRUE(touches().isFingerDown(4));
    touches().touchEnded(3, {0, 0});
    touches().touchEnded(4, {0, 0});
    step();
    EXPECT_EQ(touches().fingerCount(), 0);
}

TEST_F(TouchDispatchTest, AHandlerMayRemoveNodesFurtherDownTheList) {
    auto back = target("back", *scene, 0);
    auto middleHolder = ProbeNode::create(journal, "holder");
    scene->addChild(middleHolder, 1);
    auto middle = target("middle", *middleHolder, 0);
    auto front = target("front", *scene, 2);
    std::weak_ptr<Node> middleWatch = middle;
    // A raw pointer, because a shared one in the handler would keep the holder and middle alive
    // after the removal.
    Node* holder = middleHolder.get();
    front->began = [holder](const Touch&, const TouchEvent&) {
        holder->removeFromParent();  // takes `middle` with it; the scene held the last reference
        return TouchResult::Claim;
    };
    // The test's own references must go, so that the removal frees both nodes while the touch is
    // still being handed down the list.
    middle.reset();
    middleHolder.reset();
    touches().touchBegan(1, {50, 50});
    step();
    EXPECT_TRUE(middleWatch.expired());
    std::vector<std::string> got = events();
    std::erase_if(got, [](const std::string& e) { return !e.ends_with(":began"); });
    EXPECT_EQ(got, (std::vector<std::string>{"front:began", "back:began"}));

    // Hidden by an earlier handler: skipped as well.
    front->began = [&](const Touch&, const TouchEvent&) {
        // Here back stays in the scene, unlike the nodes removed above: its visibility counts when
        // its turn comes, not when the finger came down.
        back->setVisible(false);
        return TouchResult::Pass;
    };
    // A new finger, since finger 1 is still down and a second began for it would end it first.
    touches().touchBegan(2, {50, 50});
    step();
    EXPECT_EQ(events(), (std::vector<std::string>{"front:began"}));
}

TEST_F(TouchDispatchTest, ASceneChangeCancelsTheFingersDown) {
    auto pad = target("pad", *scene);
    pad->began = [](const Touch&, const TouchEvent&) { return TouchResult::Swallow; };
    touches().touchBegan(1, {10, 10});
    step();
    // Called to empty the journal of the began; the result is not needed.
    events();
    director().replaceScene(Scene::create());
    touches().touchMoved(1, {20, 20});
    step();
    // Read straight from the journal, as events() drops "pad:exitStarted". One copy serves both
    // searches, because the iterators compared below must come from the same vector.
    const std::vector<std::string> all = *journal;
    auto cancelled = std::find(all.begin(), all.end(), "pad:cancelled");
    ASSERT_NE(cancelled, all.end());
    EXPECT_LT(cancelled, std::find(all.begin(), all.end(), "pad:exitStarted")) << "cancelled before the exit hooks";
    EXPECT_EQ(std::count(all.begin(), all.end(), "pad:moved"), 0) << "input queued for the old scene is dropped";
    EXPECT_EQ(touches().fingerCount(), 0);
}

TEST_F(TouchDispatchTest, AHandlerThatChangesTheSceneAtOnceStopsTheRestOfTheQueue) {
    auto pad = target("pad", *scene);
    pad->began = [&](const Touch&, const TouchEvent&) {
        director().runWithScene(Scene::create());
        return TouchResult::Swallow;
    };
    std::weak_ptr<Scene> old = scene;
    // The fixture's own reference must go, or the old scene could not be freed.
    scene.reset();
    touches().touchBegan(1, {10, 10});
    touches().touchBegan(2, {10, 10});
    touches().touchMoved(1, {10, 10});
    step();
    EXPECT_TRUE(old.expired());
    // Finger 2 is queued at the same spot and would give a second began if the rest of the queue
    // were still delivered to the old scene.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "pad:began"), 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
