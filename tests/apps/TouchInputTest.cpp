/*
 * Tests touches from two sources. Scripts are parsed and run against a session, and the touches
 * that arrive are read back from apptest::felt(); mouse and key events go straight into
 * MouseFingers, whose returned inputs are compared. The felt list is shared by the tests, so SetUp
 * empties it before the session starts.
 */
#include <gtest/gtest.h>

#include "AppScenes.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/MouseFingers.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"
#include "apps/korvel/ScriptRunner.h"

namespace korvel {
namespace {

using Phase = engine::TouchDispatcher::Phase;

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        apptest::registerScenes();
        apptest::felt().clear();
        ASSERT_TRUE(session.start({}));
    }
    void run(const std::string& text) { ScriptRunner(session, nullptr).run(ScriptParser::parse(text).commands); }
    GameSession session;
};

TEST_F(TouchInputTest, TwoFingersDownAndMovingTogetherBothReachTheDispatcher) {
    // The number at the end of a line is the finger. Without one, finger 1 is meant, as the
    // scripts with a bare "up" or "move 1,1" further down show.
    run("enter probe\n"
        "down 100,100 1\n"
        "down 900,600 2\n"
        "move 150,120 1\n"
        "move 850,580 2\n"
        "up 1\n"
        "up 2\n");
    struct Expected {
        Phase phase;
        int finger;
        engine::Vec2 point;
        std::size_t fingers;
    };
    // "up" names no point, so Ended repeats the finger's last position: finger 1 lifts at 150,120.
    // The last column still counts the lifting finger, hence 2 for the first lift and 1 for the
    // second.
    const std::vector<Expected> expected = {
        {Phase::Began, 1, {100, 100}, 1}, {Phase::Began, 2, {900, 600}, 2}, {Phase::Moved, 1, {150, 120}, 2},
        {Phase::Moved, 2, {850, 580}, 2}, {Phase::Ended, 1, {150, 120}, 2}, {Phase::Ended, 2, {850, 580}, 1},
    };
    const auto& felt = apptest::felt();
    // Stops the test on a different length, because the loop indexes both lists with the same i.
    ASSERT_EQ(felt.size(), expected.size());
    for (std::size_t i = 0; i < felt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(felt[i].phase, expected[i].phase);
        EXPECT_EQ(felt[i].finger, expected[i].finger);
        EXPECT_EQ(felt[i].point, expected[i].point);
        EXPECT_EQ(felt[i].fingersInEvent, expected[i].fingers);
    }
}

TEST_F(TouchInputTest, ADragMovesEveryFrameAlongTheLine) {
    run("enter probe\ndrag 0,0 60,30 0.1\n");  // 6 frames of moves
    const auto& felt = apptest::felt();
    // One Began, six moves and one Ended.
    ASSERT_EQ(felt.size(), 8u);
    EXPECT_EQ(felt.front().phase, Phase::Began);
    // Began sits at index 0, so i is also the number of the move. Each covers a sixth of 60,30:
    // the third is at 30,15 and the sixth already at the end point.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(felt[i].point, engine::Vec2(10.0 * i, 5.0 * i)) << i;
    EXPECT_EQ(felt.back().phase, Phase::Ended);
    EXPECT_EQ(felt.back().point, engine::Vec2(60, 30));
}

TEST_F(TouchInputTest, FingersMustBeDownToMoveOrLiftAndUpToGoDown) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"enter probe\nup 2", 2, "finger 2 is not down"},
        {"enter probe\nmove 1,1", 2, "finger 1 is not down"},
        {"enter probe\ndown 1,1\ndown 2,2", 3, "finger 1 is already down"},
        {"enter probe\ndown 1,1\ntap 5,5", 3, "finger 1 is already down"},
        {"enter probe\ndown 1,1\nup\nup", 4, "finger 1 is not down"},
        {"enter nowhere", 1, "no location package offers the scene \"nowhere\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            run(c.script);
            ADD_FAILURE() << "ran";
        } catch (const ScriptLineError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
        }
    }
}

TEST(MouseFingers, ShiftAddsASecondFingerMirroredThroughTheScreenCentre) {
    // A point x,y is mirrored to 1280 - x, 720 - y, so 100,200 gives 1180,520.
    MouseFingers mouse({1280, 720});
    using Type = engine::WindowEvent::Type;
    auto event = [](Type type, engine::Vec2 p, bool shift) {
        engine::WindowEvent e;
        e.type = type;
        e.point = p;
        e.shift = shift;
        return e;
    };
    struct Step {
        engine::WindowEvent event;
        std::vector<MouseFingers::Input> expected;
    };
    // One MouseFingers takes all steps in turn and remembers the button, the second finger and the
    // last point, so the order matters. When Shift is let go, finger 2 ends at its old place,
    // 1170,510, not at the mirror of the new point. The key event carries no position of its own,
    // so finger 2 begins at the mirror of the last one: 120,220 gives 1160,500. On release finger
    // 2 lifts before finger 1, and a second release gives nothing.
    const std::vector<Step> steps = {
        {event(Type::MouseMove, {5, 5}, false), {}},  // no button down: nothing
        {event(Type::MouseDown, {100, 200}, true), {{Phase::Began, 1, {100, 200}}, {Phase::Began, 2, {1180, 520}}}},
        {event(Type::MouseMove, {110, 210}, true), {{Phase::Moved, 1, {110, 210}}, {Phase::Moved, 2, {1170, 510}}}},
        // Shift let go: the second finger lifts where it was.
        {event(Type::MouseMove, {120, 220}, false), {{Phase::Ended, 2, {1170, 510}}, {Phase::Moved, 1, {120, 220}}}},
        // Shift pressed again during the drag.
        {event(Type::KeyDown, {}, true), {{Phase::Began, 2, {1160, 500}}}},
        {event(Type::MouseUp, {130, 230}, true), {{Phase::Ended, 2, {1150, 490}}, {Phase::Ended, 1, {130, 230}}}},
        {event(Type::MouseUp, {130, 230}, true), {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto got = mouse.handle(steps[i].event);
        ASSERT_EQ(got.size(), steps[i].expected.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].phase, steps[i].expected[k].phase);
            EXPECT_EQ(got[k].finger, steps[i].expected[k].finger);
            EXPECT_EQ(got[k].point, steps[i].expected[k].point);
        }
    }
}

}  // namespace
}  // namespace korvel
