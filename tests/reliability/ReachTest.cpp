/*
 * Runs both reach checks over the locations as parameterised tests, one for each combination of
 * scene, date and role bar. A test first gathers the distinct enter parameters of its scene, then
 * starts a new session for each and collects the lines that touches() and drops() return. These
 * are judged only after the last entry, so one failure lists them together.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "reliability/MonkeyLocations.h"
#include "reliability/ReachCheck.h"

namespace reliability {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

// Every location the monkey plays, on an ordinary day and at Christmas, with the role bar
// hidden and shown; a location of several floors on each of them.
using ReachCase = std::tuple<std::string, bool, bool>;
class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, EveryPieceItemAndCharacterTakesAFingerAndEveryDropRuleTakesWhatItIsFor) {
    const auto& [scene, christmas, barShown] = GetParam();
    // The seeds the monkey enters each floor of a location of several floors with.
    constexpr std::uint64_t kFloorSeeds = 4;
    std::vector<nlohmann::json> entries;
    for (std::uint64_t seed = 0; seed < kFloorSeeds; ++seed) {
        nlohmann::json params = MonkeyLocations::entryParams(scene, seed);
        // Different seeds may give equal parameters: if the four gave A, B, A, B, only A and B are
        // played.
        if (std::find(entries.begin(), entries.end(), params) == entries.end()) entries.push_back(params);
    }
    std::vector<std::string> problems;
    for (const nlohmann::json& params : entries) {
        korvel::GameSession session;
        korvel::GameSession::Config config;
        config.settings.date = christmas ? korvel::Settings::Date{2026, 12, 24} : korvel::Settings::Date{2026, 6, 1};
        // A failed start ends the test here, and problems gathered from earlier entries go
        // unreported.
        ASSERT_TRUE(session.start(config));
        const ReachCheck::Where where{scene, params, barShown};
        for (auto& p : ReachCheck::touches(session, where)) problems.push_back(params.empty() ? p : p + " " + params.dump());
        for (auto& p : ReachCheck::drops(session, where)) problems.push_back(params.empty() ? p : p + " " + params.dump());
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems" << (christmas ? " at Christmas" : "")
                                  << (barShown ? " with the role bar shown" : "") << ":\n"
                                  << joined(problems);
}

// The two Bool() generators fill christmas, then barShown; both are bool, so a swap would still
// compile.
INSTANTIATE_TEST_SUITE_P(Locations, Reach,
                         ::testing::Combine(::testing::ValuesIn(MonkeyLocations::all()), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<ReachCase>& c) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so scene names must keep to these.
                             return std::get<0>(c.param) + (std::get<1>(c.param) ? "_christmas" : "") +
                                    (std::get<2>(c.param) ? "_barShown" : "");
                         });

}  // namespace
}  // namespace reliability
