/*
 * Plays step lists on a node in a scene and checks the frame they end on and the state they leave.
 * A large table takes the verbs one at a time; the tests after it cover whole lists, stopping by
 * handle, removal in mid-list and one list on several nodes. The fixture starts node at (100,
 * 100), adds a second node, other, and collects error reports in errors. Time is counted in
 * frames, 60 to the second, so an expected frame is the seconds times 60.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ErrorHandler.h"
#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/MoveBy.h"
#include "zk/actions/A.h"

namespace zk::test {
namespace {

using engine::Vec2;
using engine::test::FrameRecorder;
using Names = std::vector<std::string>;

// Every verb as a table row: the step, the frame it ends on (a step list started
// between frames first steps on frame 1), and the state it leaves.
class AVerbTest : public engine::test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        _previous = engine::ErrorHandler::install([this](const engine::ErrorInfo& e) { errors.push_back(e); });
        other = std::make_shared<FrameRecorder>();
        scene->addChild(other);
        // Starting away from the origin tells a move to a point from a move by an offset: moveTo
        // {10, 20} ends there, while moveBy {10, -20} ends at (110, 80).
        node->setPosition(100, 100);
    }
    void TearDown() override {
        engine::ErrorHandler::install(_previous);
        ActionTest::TearDown();
    }

public:
    std::vector<engine::ErrorInfo> errors;
    std::shared_ptr<FrameRecorder> other;

private:
    engine::ErrorHandler::Fn _previous;
};

// One row of the table. before sets the state the verb starts from, then step is called, the list
// plays, and check reads the result. The step is built by a function, not stored, because it may
// need a node that SetUp makes anew for the row, as display does with t.other. lastFrame is 1 for
// steps that take no time.
struct VerbCase {
    const char* name;
    std::function<Step(AVerbTest&)> step;
    int lastFrame;
    std::function<void(AVerbTest&)> before;
    std::function<void(AVerbTest&)> check;
};

void expectAt(const engine::Node& n, Vec2 p) {
    EXPECT_NEAR(n.getPositionX(), p.x, 1e-9);
    EXPECT_NEAR(n.getPositionY(), p.y, 1e-9);
}

TEST_F(AVerbTest, EveryVerb) {
    int calls = 0;
    auto none = [](AVerbTest&) {};
    // How the less plain rows come out: image shows 3 pictures for 6 frames each, so it ends on
    // frame 18; cycle plays 15 frames 3 times, so it ends on frame 45, 3 x 10 to the right.
    // moveoval has its centre at (0, 0) and radii 40 and 20; its start angle of 90 degrees gives
    // (40 cos 90, 20 sin 90) = (0, 20), where a full lap ends again. Some rows spell verbs and
    // easings in another case, which must make no difference.
    const VerbCase cases[] = {
        {"fn", [&](AVerbTest&) { return Step{"fn", [&calls] { ++calls; }}; }, 1, none,
         [&](AVerbTest&) { EXPECT_EQ(calls, 1); }},
        {"delay", [](AVerbTest&) { return Step{"delay", 0.5}; }, 30, none, none},
        {"moveTo", [](AVerbTest&) { return Step{"moveTo", 0.5, Vec2{10, 20}}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {10, 20}); }},
        {"moveBy with a braced point, any case", [](AVerbTest&) { return Step{"MOVEBY", 0.5, {10, -20}}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {110, 80}); }},
        {"scaleTo k", [](AVerbTest&) { return Step{"scaleTo", 0.25, 2}; }, 15, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->getScaleY(), 2); }},
        {"scaleTo kx ky", [](AVerbTest&) { return Step{"scaleto", 0.25, 2, 3}; }, 15, none,
         [](AVerbTest& t) {
             EXPECT_EQ(t.node->getScaleX(), 2);
             EXPECT_EQ(t.node->getScaleY(), 3);
         }},
        {"scaleBy multiplies", [](AVerbTest&) { return Step{"scaleBy", 0.25, 2}; }, 15,
         [](AVerbTest& t) { t.node->setScale(1.5); },
         [](AVerbTest& t) { EXPECT_EQ(t.node->getScaleX(), 3); }},
        {"rotateTo", [](AVerbTest&) { return Step{"rotateTo", 0.5, 45}; }, 30, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->getRotation(), 45); }},
        {"rotateBy", [](AVerbTest&) { return Step{"rotateBy", 0.5, -30}; }, 30,
         [](AVerbTest& t) { t.node->setRotation(10); },
         [](AVerbTest& t) { EXPECT_EQ(t.node->getRotation(), -20); }},
        {"fadeTo", [](AVerbTest&) { return Step{"fadeTo", 0.5, 128}; }, 30, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->getOpacity(), 128); }},
        {"fadeOut keeps it shown", [](AVerbTest&) { return Step{"fadeOut", 0.5}; }, 30, none,
         [](AVerbTest& t) {
             // Opacity and visibility are separate: fadeOut must leave alone the flag that hide
             // clears.
             EXPECT_EQ(t.node->getOpacity(), 0);
             EXPECT_TRUE(t.node->isVisible());
         }},
        {"fadeIn", [](AVerbTest&) { return Step{"fadein", 0.5}; }, 30, [](AVerbTest& t) { t.node->setOpacity(0); },
         [](AVerbTest& t) { EXPECT_EQ(t.node->getOpacity(), 255); }},
        {"skewTo", [](AVerbTest&) { return Step{"skewTo", 0.5, 10, -5}; }, 30, none,
         [](AVerbTest& t) {
             EXPECT_EQ(t.node->getSkewX(), 10);
             EXPECT_EQ(t.node->getSkewY(), -5);
         }},
        {"skewBy", [](AVerbTest&) { return Step{"skewBy", 0.5, 10, -5}; }, 30,
         [](AVerbTest& t) { t.node->setSkewX(1); },
         [](AVerbTest& t) { EXPECT_EQ(t.node->getSkewX(), 11); }},
        {"jumpTo", [](AVerbTest&) { return Step{"jumpTo", 0.5, Vec2{0, 0}, 30, 2}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {0, 0}); }},
        {"jumpBy in place", [](AVerbTest&) { return Step{"jumpBy", 0.5, Vec2{0, 0}, -20, 1}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {100, 100}); }},
        {"hide", [](AVerbTest&) { return Step{"hide"}; }, 1, none,
         [](AVerbTest& t) { EXPECT_FALSE(t.node->isVisible()); }},
        {"show", [](AVerbTest&) { return Step{"show"}; }, 1, [](AVerbTest& t) { t.node->setVisible(false); },
         [](AVerbTest& t) { EXPECT_TRUE(t.node->isVisible()); }},
        {"place", [](AVerbTest&) { return Step{"place", Vec2{-3, 4}}; }, 1, none,
         [](AVerbTest& t) { expectAt(*t.node, {-3, 4}); }},
        {"remove", [](AVerbTest&) { return Step{"remove"}; }, 1, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->getParent(), nullptr); }},
        {"image", [](AVerbTest&) { return Step{"image", "cat/", 3, 0.1}; }, 18, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->shown, (Names{"cat/1.png", "cat/2.png", "cat/3.png"})); }},
        {"file", [](AVerbTest&) { return Step{"File", "f", 2, 0.05}; }, 6, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->shown, (Names{"f1.png", "f2.png"})); }},
        {"imagerange: 12 and 7 are frames 12 to 18", [](AVerbTest&) { return Step{"imagerange", "s", 12, 7, 0.05}; },
         21, none,
         [](AVerbTest& t) {
             // The 7 counts pictures here: 12 + 7 - 1 = 18 is the last one, and 7 pictures of 3
             // frames each end on frame 21.
             EXPECT_EQ(t.node->shown,
                       (Names{"s12.png", "s13.png", "s14.png", "s15.png", "s16.png", "s17.png", "s18.png"}));
         }},
        {"display on another node", [](AVerbTest& t) { return Step{"display", t.other, "lid/open.png"}; }, 1, none,
         [](AVerbTest& t) {
             // A node given before the picture takes the place of the list's own node, which must
             // then show nothing.
             EXPECT_EQ(t.other->shown, (Names{"lid/open.png"}));
             EXPECT_TRUE(t.node->shown.empty());
         }},
        {"display on the list's node", [](AVerbTest&) { return Step{"display", "me.png"}; }, 1, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->shown, (Names{"me.png"})); }},
        {"union ends with its longest member",
         [](AVerbTest&) {
             return Step{"union", {{"moveBy", 0.5, Vec2{10, 0}}, {"rotateBy", 1, 90}}};
         },
         60, none,
         [](AVerbTest& t) {
             expectAt(*t.node, {110, 100});
             EXPECT_EQ(t.node->getRotation(), 90);
         }},
        {"union with members one by one",
         [](AVerbTest&) { return Step{"union", {"moveBy", 0.5, Vec2{10, 0}}, {"moveBy", 0.25, Vec2{0, 10}}}; }, 30,
         none, [](AVerbTest& t) { expectAt(*t.node, {110, 110}); }},
        {"line runs in turn",
         [](AVerbTest&) { return Step{"line", {{"moveBy", 0.5, Vec2{10, 0}}, {"moveTo", 0.25, Vec2{0, 0}}}}; }, 45,
         none, [](AVerbTest& t) { expectAt(*t.node, {0, 0}); }},
        {"cycle times", [](AVerbTest&) { return Step{"cycle", {{"moveBy", 0.25, Vec2{10, 0}}}, 3}; }, 45, none,
         [](AVerbTest& t) { expectAt(*t.node, {130, 100}); }},
        {"easing backOut", [](AVerbTest&) { return Step{"easing", "backOut", {"moveTo", 0.5, Vec2{0, 0}}}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {0, 0}); }},
        {"easing with a rate",
         [](AVerbTest&) { return Step{"easing", "IN", {"moveBy", 1, Vec2{100, 0}}, 3}; }, 60, none,
         [](AVerbTest& t) { expectAt(*t.node, {200, 100}); }},
        {"easing of a step with no length", [](AVerbTest&) { return Step{"easing", "sineIn", {"hide"}}; }, 1, none,
         [](AVerbTest& t) { EXPECT_FALSE(t.node->isVisible()); }},
        {"moveoval: one lap back to the start angle",
         [](AVerbTest&) { return Step{"moveoval", 1, Vec2{0, 0}, 40, 20, true, 90}; }, 60, none,
         [](AVerbTest& t) { expectAt(*t.node, {0, 20}); }},
        {"shake ends at the start", [](AVerbTest&) { return Step{"shake", 0.5, 8}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {100, 100}); }},
        {"bezierTo",
         [](AVerbTest&) { return Step{"bezierTo", 0.5, Vec2{100, 200}, Vec2{200, 200}, Vec2{200, 100}}; }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {200, 100}); }},
        {"an action as a step", [](AVerbTest&) { return Step(engine::MoveBy::create(0.5, {1, 1})); }, 30, none,
         [](AVerbTest& t) { expectAt(*t.node, {101, 101}); }},
        {"a combinator as a step",
         [](AVerbTest&) { return Step(A::cycle({{"moveBy", 1.0 / 60, Vec2{1, 0}}}, 5)); }, 5, none,
         [](AVerbTest& t) { expectAt(*t.node, {105, 100}); }},
        {"reverse of a frame run",
         [](AVerbTest&) { return Step(A::reverse({"image", "r", 3, 1.0 / 60})); }, 3, none,
         [](AVerbTest& t) { EXPECT_EQ(t.node->shown, (Names{"r3.png", "r2.png", "r1.png"})); }},
        {"reverse of a line", [](AVerbTest&) {
             // Backwards, both moves change sign, so (100, 100) ends at (90, 90). The end point is
             // the same in either order; that the order turns round too is shown by the frame run
             // in the row above.
             return Step(A::reverse(A::line({{"moveBy", 0.25, Vec2{10, 0}}, {"moveBy", 0.25, Vec2{0, 10}}})));
         },
         30, none, [](AVerbTest& t) { expectAt(*t.node, {90, 90}); }},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts node at (100, 100) again and makes a new other, so a move in one row does not shift
        // the next.
        SetUp();
        calls = 0;
        c.before(*this);
        engine::ActionPtr a = A::one(c.step(*this)).at(node);
        ASSERT_NE(a, nullptr);
        // The step must still be running one frame before its end, which catches one that ends
        // early. With lastFrame 1 there is no earlier frame to look at.
        if (c.lastFrame > 1) {
            frames(c.lastFrame - 1);
            EXPECT_FALSE(a->isDone());
        }
        frames(1);
        EXPECT_TRUE(a->isDone());
        c.check(*this);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].message);
        TearDown();
    }
}

// The form the layers write: a list in code, read in the order of the steps.
TEST_F(AVerbTest, ListWrittenInCodeRunsInOrder) {
    std::vector<std::string> log;
    node->setScale(1);
    engine::ActionPtr handle =
        A::line({{"moveTo", 0.2, Vec2{10, 20}},
                 {"fn", [&] { log.push_back("moved"); }},
                 {"delay", 0.5},
                 {"easing", "backOut", {"scaleTo", 0.3, 1.2}},
                 {"fn", [&] { log.push_back("scaled"); }}})
            .at(node);
    // 0.2 s is 12 frames, and the fn step behind the move runs in the same frame in which the move
    // ends.
    frames(12);
    EXPECT_EQ(log, (Names{"moved"}));
    expectAt(*node, {10, 20});
    // The delay and the scaling take 30 + 18 frames, so the list ends on frame 12 + 48 = 60; 59
    // frames are one short.
    frames(47);
    EXPECT_EQ(log, (Names{"moved"}));
    frames(1);
    EXPECT_EQ(log, (Names{"moved", "scaled"}));
    EXPECT_DOUBLE_EQ(node->getScale(), 1.2);
    EXPECT_TRUE(handle->isDone());
}

TEST_F(AVerbTest, CycleWithoutTimesRunsForeverUntilStoppedByItsHandle) {
    int calls = 0;
    engine::ActionPtr swing = A::cycle({{"delay", 0.1}, {"fn", [&] { ++calls; }}}).at(node);
    // A round is 6 frames long, so 60 frames make 10 calls; the 60 after the stop must add none.
    frames(60);
    EXPECT_EQ(calls, 10);
    node->stopAction(swing);
    frames(60);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// "remove" takes the node away; the list's later steps still run, then the node goes.
TEST_F(AVerbTest, RemoveInTheMiddleOfAList) {
    std::weak_ptr<FrameRecorder> weak = node;
    int after = 0;
    A::at(node, {{"moveBy", 0.1, Vec2{5, 0}}, {"remove"}, {"fn", [&] { ++after; }}, {"image", "p", 2, 0.1},
                 {"fn", [&] { ++after; }}});
    // Drops the test's own reference, so that after the removal the running list is what keeps the
    // node alive.
    node.reset();
    // The move ends on frame 6, and remove, the first fn and the first picture all follow in that
    // frame.
    frames(6);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // `other` only
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->shown, (Names{"p1.png"}));
    // Two pictures of 6 frames each fill these 12; the last fn runs as they end, and then the node
    // is let go.
    frames(12);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(AVerbTest, TogetherIsTheHostsUnion) {
    A::together({{"moveBy", 0.5, Vec2{10, 0}}, {"moveBy", 0.5, Vec2{0, 10}}}).at(node);
    // Played in turn, the second move would have got nowhere by frame 30, so y = 110 shows that
    // the two overlap.
    frames(30);
    expectAt(*node, {110, 110});
}

TEST_F(AVerbTest, OneListRunsOnSeveralNodesEachWithItsOwnActions) {
    // The list is a description that at() turns into new actions at each start, so one node's
    // progress cannot disturb the other's.
    ActionList hop = A::line({{"moveBy", 0.5, Vec2{0, 10}}});
    engine::ActionPtr first = hop.at(node);
    engine::ActionPtr second = hop.at(other);
    EXPECT_NE(first, second);
    frames(30);
    expectAt(*node, {100, 110});
    expectAt(*other, {0, 10});
}

TEST_F(AVerbTest, DisplayOnANodeThatIsGoneLaterDoesNothing) {
    ActionList swap = A::line({{"delay", 0.1}, {"display", other, "x.png"}});
    // other still exists when the step is built and started, so display accepts it. It goes before
    // the 6 frames of the delay are over, and 10 frames reach past the point where display comes
    // due. Unlike a null node given from the outset, this must not be reported.
    swap.at(node);
    other->removeFromParent();
    other.reset();
    frames(10);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zk::test
