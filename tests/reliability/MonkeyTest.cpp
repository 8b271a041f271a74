#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/records/SavedLayouts.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "reliability/LayoutCheck.h"
#include "reliability/MonkeyLocations.h"
#include "reliability/MonkeyPlayer.h"

namespace reliability {
namespace {

// The sanitizer build plays the long run; the normal build a short one for quick
// feedback. KORVEL_MONKEY_EVENTS asks for any count, KORVEL_MONKEY_SEED for another seed.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kDefaultEvents = 20000;
#else
constexpr long kDefaultEvents = 2000;
#endif
constexpr std::uint64_t kDefaultSeed = 20260601;
constexpr int kBurst = 25;
// Progress lines while a long run plays, at most this often.
constexpr double kProgressSeconds = 10;

long numberFromEnv(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

// Errors the hook received and error lines of the log, while it lives; warnings are
// counted by text for the summary.
class Watch {
public:
    Watch() {
        _previousHandler = engine::ErrorHandler::install([this](const engine::ErrorInfo& info) {
            hookErrors.push_back(std::string(engine::dispatchKindName(info.kind)) + ": " + info.message +
                                 (info.where.empty() ? "" : " at " + info.where));
            if (_previousHandler) _previousHandler(info);
        });
        _previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) logErrors.emplace_back(text);
            else if (level == engine::LogLevel::Warning) ++warnings[std::string(text.substr(0, 160))];
        });
    }
    ~Watch() {
        engine::ErrorHandler::install(std::move(_previousHandler));
        engine::Log::setSink(std::move(_previousSink));
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void report(std::vector<std::string>& problems) {
        for (const auto& e : hookErrors) problems.push_back("error hook: " + e);
        for (const auto& e : logErrors) problems.push_back("error log line: " + e);
        hookErrors.clear();
        logErrors.clear();
    }

    std::vector<std::string> hookErrors;
    std::vector<std::string> logErrors;
    std::map<std::string, long> warnings;

private:
    engine::ErrorHandler::Fn _previousHandler;
    engine::Log::Sink _previousSink;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

// Plays `events` random events in a location from a fresh session with the seed, then
// leaves and comes back; every problem found is a failure.
void playAndCheck(const std::string& location, std::uint64_t seed, long events) {
    korvel::GameSession session;
    korvel::GameSession::Config config;
    config.settings.seed = seed;
    config.settings.date = korvel::Settings::Date{2026, 6, 1};
    ASSERT_TRUE(session.start(config));
    Watch watch;

    MonkeyPlayer monkey(session, location, seed);
    const auto started = std::chrono::steady_clock::now();
    auto lastPrint = started;
    auto seconds = [](auto from) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    };
    std::vector<std::string> problems = monkey.play(events, kBurst, [&](std::vector<std::string>& found) {
        watch.report(found);
        for (auto& p : LayoutCheck::problems()) found.push_back(std::move(p));
        if (seconds(lastPrint) >= kProgressSeconds) {
            lastPrint = std::chrono::steady_clock::now();
            std::printf("[monkey] %s: %ld of %ld events, %.0f events/s\n", location.c_str(), monkey.played(), events,
                        monkey.played() / seconds(started));
            std::fflush(stdout);
        }
    });
    std::vector<std::string> atEnd = monkey.leaveAndComeBack();
    watch.report(atEnd);
    for (auto& p : LayoutCheck::problems()) atEnd.push_back(std::move(p));
    for (auto& p : atEnd) problems.push_back(p + " (at the end)");

    const double took = seconds(started);
    std::printf("[monkey] %s: %ld events, %llu frames, %ld re-entries, %zu layout writes in %.1f s: %.0f events/s "
                "(seed %llu)\n",
                location.c_str(), monkey.played(),
                static_cast<unsigned long long>(engine::Director::instance().getFrameCount()), monkey.reentries(),
                common::SavedLayouts::instance().writeCount(), took, monkey.played() / took,
                static_cast<unsigned long long>(seed));
    std::printf("[monkey] %zu kinds of warning, e.g.:\n", watch.warnings.size());
    int shown = 0;
    for (const auto& [text, count] : watch.warnings)
        if (shown++ < 8) std::printf("  %ldx %s\n", count, text.c_str());
    EXPECT_TRUE(problems.empty()) << problems.size() << " kinds of problem (seed " << seed << "):\n" << joined(problems);
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, RandomPlayKeepsTheHouseWholeAndRaisesNoError) {
    playAndCheck(GetParam(), static_cast<std::uint64_t>(numberFromEnv("KORVEL_MONKEY_SEED", kDefaultSeed)),
                 numberFromEnv("KORVEL_MONKEY_EVENTS", kDefaultEvents));
}

INSTANTIATE_TEST_SUITE_P(Locations, Monkey, ::testing::ValuesIn(MonkeyLocations::all()),
                         [](const ::testing::TestParamInfo<std::string>& location) { return location.param; });

// Seeds that once broke an invariant, kept as fixed cases: each plays kFixedSeedEvents in
// every location, each its own test so that they run side by side. The sanitizer build
// leaves them to its one long run.
#if !defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kFixedSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 99, 777, 4242};
constexpr long kFixedSeedEvents = 20000;

using SeedCase = std::tuple<std::string, std::uint64_t>;
class MonkeySeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(MonkeySeed, RandomPlayKeepsTheHouseWholeAndRaisesNoError) {
    playAndCheck(std::get<0>(GetParam()), std::get<1>(GetParam()),
                 numberFromEnv("KORVEL_MONKEY_EVENTS", kFixedSeedEvents));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, MonkeySeed,
                         ::testing::Combine(::testing::ValuesIn(MonkeyLocations::all()), ::testing::ValuesIn(kFixedSeeds)),
                         [](const ::testing::TestParamInfo<SeedCase>& c) {
                             return std::get<0>(c.param) + "_seed" + std::to_string(std::get<1>(c.param));
                         });
#endif

}  // namespace
}  // namespace reliability
