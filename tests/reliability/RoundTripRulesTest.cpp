/*
 * Takes one trip out of the Park and back in a live game session and expects no problem lines,
 * although the stone door comes back at another height than it was left at. The tap goes through
 * the session's touch input, so the door opens by its own code and the rule is tried on the state
 * that leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/korvel/GameSession.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stoneDoor.h"
#include "reliability/RoundTripCheck.h"

namespace reliability {
namespace {

using Phase = engine::TouchDispatcher::Phase;
using korvel_mermaidpark::S_mountain;
using korvel_mermaidpark::S_stoneDoor;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

// Passes over doors that are built but not running; the pointer is borrowed, so the test uses it
// only before leaving the Park.
S_stoneDoor* stoneDoor() {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* d = dynamic_cast<S_stoneDoor*>(o.get()); d && d->isRunning()) return d;
    return nullptr;
}

// The mountain's stone door, opened by a tap once the puzzle is solved, rises past its top
// mark and sinks back; the next visit builds it open at the mark: the check looks for it
// there.
TEST(RoundTripRules, TheParksStoneDoorOpenedByATapIsLookedForAtItsTopMark) {
    korvel::GameSession session;
    korvel::GameSession::Config config;
    config.settings.date = korvel::Settings::Date{2026, 6, 1};
    ASSERT_TRUE(session.start(config));
    S_mountain::setActiveFlag(S_mountain::kSolved);
    RoundTripCheck check("Park");
    ASSERT_TRUE(session.enter("Park", nlohmann::json::object()));
    session.stepFrames(3);
    S_stoneDoor* door = stoneDoor();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->_status, S_stoneDoor::kClosed);
    const engine::Vec2 at = door->getWorldBoundingBox().center();
    // A tap lands only on screen, so a door scrolled out of view sideways stops the test here.
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, session.screenSize().width);
    session.touch(Phase::Began, 1, at);
    session.touch(Phase::Ended, 1, at);
    session.stepFrames(600);
    ASSERT_EQ(door->_status, S_stoneDoor::kOpen);
    // A door still moving would only have to be present afterwards, and its place would go
    // untested.
    ASSERT_EQ(door->getNumberOfRunningActions(), 0u);
    check.look();
    ASSERT_TRUE(session.enter("locationList", nlohmann::json::object()));
    ASSERT_TRUE(session.enter("Park", nlohmann::json::object()));
    std::vector<std::string> problems;
    check.comeBack(problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

}  // namespace
}  // namespace reliability
