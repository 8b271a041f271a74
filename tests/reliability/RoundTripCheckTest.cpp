#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "reliability/RoundTripCheck.h"

namespace reliability {
namespace {

using Phase = engine::TouchDispatcher::Phase;
using Seen = RoundTripCheck::Seen;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

// A round trip on places alone and how many lines the check gives for it.
struct CountCase {
    const char* what;
    std::vector<Seen> before, after;
    std::size_t problems;
};

void expectProblems(const std::vector<CountCase>& cases) {
    for (const CountCase& c : cases)
        EXPECT_EQ(RoundTripCheck::missing(c.before, c.after).size(), c.problems)
            << c.what << ":\n" << joined(RoundTripCheck::missing(c.before, c.after));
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

// What the check asks of a round trip, on places alone: a thing that stood still is back
// within a unit, a moving one on either side only has to be there, and a moving thing does
// not take the match of another of its kind that a restore sets moving (a lift raising
// what it holds on entering).
TEST(RoundTripCheck, PlacesAreMatchedByKindAndAMovingThingTakesNoOtherThingsMatch) {
    auto seen = [](const char* path, engine::Vec2 at, bool still) { return Seen{"D_dticker", path, at, still, {}, {}}; };
    auto moved = [&](const char* path, engine::Vec2 at, engine::Vec2 to) {
        Seen s = seen(path, at, true);
        s.placeOnEntering = to;
        return s;
    };
    struct Case {
        const char* what;
        std::vector<Seen> before, after;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"back at its place", {seen("4/0", {10, 20}, true)}, {seen("4/0", {10.5, 20}, true)}, {}},
        {"a still thing a little away",
         {seen("4/0", {10, 20}, true)},
         {seen("4/0", {10, 22}, true)},
         {"\"D_dticker\" (record 4/0) was at (10.0, 20.0) in the world when the location was left and came back at "
          "(10.0, 22.0) (record 4/0)"}},
        {"gone",
         {seen("4/0", {10, 20}, true)},
         {},
         {"\"D_dticker\" (record 4/0) was at (10.0, 20.0) in the world when the location was left and did not come back"}},
        {"one falling when left, one set rising on entering",
         {seen("7", {300, 40}, false), seen("27/1", {2725, 187.5}, true)},
         {seen("27/1", {2725, 180}, false), seen("7", {300, 0}, true)},
         {}},
        {"set by the game's rules on entering", {moved("8/0", {1825.5, 146}, {1825.5, 151})},
         {seen("8/0", {1825.5, 151}, true)}, {}},
        {"not where the game's rules set it",
         {moved("8/0", {1825.5, 146}, {1825.5, 151})},
         {seen("8/0", {1825.5, 146}, true)},
         {"\"D_dticker\" (record 8/0) was at (1825.5, 146.0) in the world when the location was left (the game's "
          "rules put it at (1825.5, 151.0) on entering) and came back at (1825.5, 146.0) (record 8/0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RoundTripCheck::missing(c.before, c.after), c.lines);
    }
}

// Matching what was left with what came back, by type: a thing that stood still and moves
// now (it rides again) stands for itself, however the things that were moving are listed,
// and only a thing that is really somewhere else is reported.
TEST(RoundTripCheck, WhatStoodStillAndMovesNowIsMatchedBeforeWhatMovedTakesAny) {
    auto seen = [](const char* path, double x, double y, bool still) { return Seen{"D_food2", path, {x, y}, still, {}, {}}; };
    expectProblems({
        {"a moving one listed first does not take the match of one that stood still",
         {seen("7/0", 100, 50, false), seen("7/1", 800, 60, true)},
         {seen("7/0", 800, 60, false), seen("7/1", 130, 50, true)},
         0},
        {"one that stood still and came back elsewhere, standing, is reported",
         {seen("7/0", 800, 60, true)},
         {seen("7/0", 300, 60, true)},
         1},
        {"one that did not come back is reported",
         {seen("7/0", 800, 60, true), seen("7/1", 100, 50, true)},
         {seen("7/0", 800, 60, true)},
         1},
    });
}

// Things lying within a unit of each other (candies side by side on the cotton-candy
// machine's strip) that all came back where they lay are all found in place, whatever order
// the records come back in; one of them that really moved is still reported.
TEST(RoundTripCheck, ThingsLyingCloseTogetherEachFindTheirOwnPlace) {
    auto at = [](const char* path, double x) { return Seen{"D_food2", path, {x, 311}, true, {}, {}}; };
    expectProblems({
        {"four on a strip, listed in another order when left",
         {at("5/1/2", 553.48), at("5/1/1", 552.62), at("5/1/0", 551.85), at("5/1/3", 554.45)},
         {at("5/1/0", 551.85), at("5/1/1", 552.62), at("5/1/2", 553.48), at("5/1/3", 554.45)},
         0},
        {"the nearest pairing leaves one over, another pairing places both",
         {at("1", 100), at("2", 101)},
         {at("1", 100.1), at("2", 99.05)},
         0},
        {"one of three really moved",
         {at("1", 100), at("2", 100.8), at("3", 101.6)},
         {at("1", 100), at("2", 100.8), at("3", 104)},
         1},
    });
}

}  // namespace
}  // namespace reliability
