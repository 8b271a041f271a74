/*
 * Checks what becomes of step lists with mistakes in them: the mistake is reported through the
 * error handler, and the steps that are right still play. The fixture puts its own handler in
 * place for the length of a test and gathers the reports in errors, which the tests read after
 * running some frames. Time is counted in frames, 60 to the second, so a step of 0.5 seconds takes
 * 30 of them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ErrorHandler.h"
#include "engine/actions/ActionTestFixture.h"
#include "zk/actions/A.h"

namespace zk::test {
namespace {

using engine::Vec2;

class AErrorTest : public engine::test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The handler writes into this fixture, so TearDown has to put the former one back before
        // the fixture goes.
        _previous = engine::ErrorHandler::install([this](const engine::ErrorInfo& e) { errors.push_back(e); });
    }
    void TearDown() override {
        engine::ErrorHandler::install(_previous);
        ActionTest::TearDown();
    }
    std::vector<engine::ErrorInfo> errors;

private:
    engine::ErrorHandler::Fn _previous;
};

// A wrong step is reported once, as an action error that names the verb and the
// problem, takes no time, and the rest of the list runs.
TEST_F(AErrorTest, WrongStepsAreReportedAndSkipped) {
    // The only owner ends with the inner scope, so gone.lock() in the table gives a null node.
    engine::WeakNodePtr gone;
    {
        auto temp = engine::Node::create();
        gone = temp;
    }
    // A message must contain all the parts listed for its row; the rest of its wording is free.
    struct Case {
        Step step;
        std::vector<std::string> said;  // parts of the message
    };
    const Case cases[] = {
        {{"jumpp", 1}, {"unknown verb \"jumpp\""}},
        {{"moveTo", 0.5}, {"\"moveTo\"", "takes 2 arguments, got 1"}},
        {{"moveTo", "fast", Vec2{1, 1}}, {"\"moveTo\"", "argument 1 (seconds)", "text \"fast\""}},
        {{"moveTo", 0.5, "here"}, {"\"moveTo\"", "argument 2 (point)", "a point"}},
        {{"moveBy", 0.5, {1, 2, 3}}, {"\"moveBy\"", "a point", "a list of 3"}},
        {{"delay", -1}, {"\"delay\"", "a time of 0 or more", "number -1"}},
        {{"delay", std::numeric_limits<double>::quiet_NaN()}, {"\"delay\"", "a time of 0 or more"}},
        {{"scaleTo", 1}, {"\"scaleTo\"", "takes 2 to 3 arguments"}},
        {{"jumpBy", 0.5, Vec2{0, 0}, 10, 1.5}, {"\"jumpBy\"", "(jumps)", "whole number"}},
        {{"jumpTo", 0.5, Vec2{0, 0}, 10, -1}, {"\"jumpTo\"", "(jumps)"}},
        {{"image", "p", 0, 0.1}, {"\"image\"", "(frames)", "at least 1"}},
        {{"image", 5, 3, 0.1}, {"\"image\"", "(prefix)", "a text"}},
        {{"imagerange", "p", 1, 2}, {"\"imagerange\"", "takes 4 arguments"}},
        {{"easing", "bounce", {"moveBy", 1, Vec2{1, 1}}}, {"\"easing\"", "unknown easing \"bounce\""}},
        {{"easing", "in", {"moveBy", 1, Vec2{1, 1}}, -2}, {"\"easing\"", "rate"}},
        {{"easing", "in"}, {"\"easing\"", "takes 2 to 3 arguments"}},
        {{"fn", 3}, {"\"fn\"", "a function", "number 3"}},
        {{"fn", Step::Function{}}, {"\"fn\"", "an empty function"}},
        {{"display", Step(gone.lock()), "x.png"}, {"\"display\"", "a node that exists"}},
        {{"moveoval", 1, Vec2{0, 0}, 10, 10, "yes", 0}, {"\"moveoval\"", "(counter-clockwise)", "true or false"}},
        {{"shake", 0.5}, {"\"shake\"", "takes 2 arguments"}},
        {{"bezierTo", 1, Vec2{0, 0}, Vec2{1, 1}}, {"\"bezierTo\"", "takes 4 arguments"}},
        {{"show", 1}, {"\"show\"", "takes 0 arguments"}},
        {{"cycle", {{"moveBy", 1, Vec2{1, 1}}}, 2.5}, {"\"cycle\"", "(times)"}},
        {Step(42), {"not a step: number 42"}},
        {Step(), {"not a step: nothing"}},
        {Step(engine::ActionPtr()), {"an empty action"}},
        {Step(A::reverse({"moveTo", 1, Vec2{1, 1}})), {"\"reverse\"", "cannot be played backwards"}},
        {{"line", {{"bogus"}}}, {"unknown verb \"bogus\""}},
    };
    node->setName("hero");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.front());
        // Building the table has already run combinators such as A::reverse. Only reports made
        // from here on count, so the error has to come from this row's own list.
        errors.clear();
        int ranOn = -1;
        // The fn step behind the wrong one notes the frame it runs in. That must be the first
        // frame after the start, so a wrong step that used up a frame would show.
        engine::ActionPtr a = A::line({c.step, {"fn", [&] { ranOn = static_cast<int>(frame()); }}}).at(node);
        const int start = static_cast<int>(frame());
        frames(1);
        EXPECT_EQ(ranOn, start + 1);  // the wrong step took no time
        EXPECT_TRUE(a->isDone());
        // Stops here when nothing was reported, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].kind, engine::DispatchKind::Action);
        EXPECT_NE(errors[0].where.find("hero"), std::string::npos) << errors[0].where;
        for (const std::string& part : c.said)
            EXPECT_NE(errors[0].message.find(part), std::string::npos) << errors[0].message;
    }
}

TEST_F(AErrorTest, WrongStepInsideNestedListsLeavesTheOthersRunning) {
    node->setPosition(0, 0);
    int calls = 0;
    A::line({{"union", {{"moveBy", 0.5, Vec2{10, 0}}, {"spin", 1}, {"moveBy", 0.5, Vec2{0, 10}}}},
             {"cycle", {{"fn", [&] { ++calls; }}, {"oops"}}, 3},
             {"easing", "backOut", {"line", {{"delay"}, {"moveBy", 0.5, Vec2{5, 5}}}}}})
        .at(node);
    // The union and the eased line take 30 frames each, so 60 leave none for the three rounds of
    // the cycle or for the wrong steps. The moves add up to (10, 10) + (5, 5).
    frames(60);
    EXPECT_EQ(node->getPosition(), (Vec2{15, 15}));
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(errors.size(), 3u);  // each wrong step once, not once per cycle
}

TEST_F(AErrorTest, EasingOfAnEndlessStepIsReportedAndRunsUneased) {
    int calls = 0;
    // A cycle with no count never ends, so there is no length to ease over. Played uneased, a
    // round lasts 6 frames, which makes 5 calls in 30.
    A::one({"easing", "sineIn", {"cycle", {{"delay", 0.1}, {"fn", [&] { ++calls; }}}}}).at(node);
    frames(30);
    EXPECT_EQ(calls, 5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("for ever"), std::string::npos);
}

TEST_F(AErrorTest, StartingWithoutANodeIsReportedAndStartsNothing) {
    // A handle comes back even so, and it can be asked isRunning() like that of a list that did
    // start.
    engine::ActionPtr a = A::line({{"delay", 1}}).at(static_cast<engine::Node*>(nullptr));
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("no node"), std::string::npos);
    frames(1);
}

TEST_F(AErrorTest, EveryStepWrongStillGivesAHandleThatEndsAtOnce) {
    // One step has an unknown verb and the other lacks its arguments; each gives a report of its
    // own.
    engine::ActionPtr a = A::line({{"nope"}, {"moveTo"}}).at(node);
    frames(1);
    EXPECT_TRUE(a->isDone());
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace zk::test
