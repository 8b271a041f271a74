#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "reliability/RoundTripCheck.h"

namespace reliability {
namespace {

using Phase = engine::TouchDispatcher::Phase;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

// The nursery's drawers start every visit pushed in: one a finger pulled out (or that is
// still sliding) when the nursery is left is pushed in on the way out, so the check finds
// each drawer and what it holds where it was left.
TEST(RoundTripCheck, ANurseryDrawerPulledOutWhenTheNurseryIsLeftIsFoundWhereItWasLeft) {
    struct Case {
        const char* what;
        int framesAfterTap;
    };
    const Case cases[] = {{"pulled out", 60}, {"still sliding out", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        korvel::GameSession session;
        korvel::GameSession::Config config;
        config.settings.date = korvel::Settings::Date{2026, 6, 1};
        ASSERT_TRUE(session.start(config));
        RoundTripCheck check("Nursery");
        ASSERT_TRUE(session.enter("Nursery", nlohmann::json::object()));
        session.stepFrames(3);
        int tapped = 0;
        for (const auto& o : common::ZimoTool::instance().builtObjects()) {
            if (o->_typeName != "S_drawer" || !o->isRunning()) continue;
            // The front: the drawer's top picture, its upper part.
            const engine::Rect box = o->getWorldBoundingBox();
            const engine::Vec2 at{box.midX(), box.maxY() - 5};
            if (at.x < 0 || at.x > session.screenSize().width) continue;
            session.touch(Phase::Began, 1, at);
            session.touch(Phase::Ended, 1, at);
            session.stepFrames(2);
            ++tapped;
        }
        ASSERT_GT(tapped, 0);
        session.stepFrames(c.framesAfterTap);
        ASSERT_TRUE(session.enter("locationList", nlohmann::json::object()));
        ASSERT_TRUE(session.enter("Nursery", nlohmann::json::object()));
        std::vector<std::string> problems;
        check.comeBack(problems);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }
}

}  // namespace
}  // namespace reliability
