#include <algorithm>
#include <chrono>

#include "DiyroomFixture.h"
#include "common/records/SavedLayouts.h"

namespace {

using diyroomtest::DiyTest;

// A saved room of `pieces` stools in rows along the floor, each with its table index.
nlohmann::json roomOf(int pieces) {
    nlohmann::json layout = nlohmann::json::array();
    for (int i = 0; i < pieces; ++i)
        layout.push_back({{"node", "S_stool"},
                          {"params", {{"position", {300 + (i % 400) * 10, 40 + (i / 400) % 20}}, {"tag", 1}, {"tblIndex", 100 + i}}}});
    return layout;
}

struct Visit {
    double entering = 1e9;
    double leaving = 1e9;
};

// The seconds a room of `pieces` takes to be entered and to be left, the best of three visits.
Visit visitOf(test::Harness& h, int pieces) {
    zk::ST().setCommon(true);
    zk::ST().setTable(common::SavedLayouts::storeKey("30"), roomOf(pieces));
    zk::ST().setCommon(false);
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    Visit best;
    for (int visit = 0; visit < 3; ++visit) {
        const auto entered = Clock::now();
        h.enter("diyroom");
        best.entering = std::min(best.entering, since(entered));
        EXPECT_NE(h.object("S_stool", pieces), nullptr);
        const auto left = Clock::now();
        h.leave();
        best.leaving = std::min(best.leaving, since(left));
    }
    return best;
}

// Entering and leaving a furnished room take time in proportion to its furniture: four
// times the pieces take about four times as long (each piece searched every list of the
// room before, which made it the square: sixteen times). Leaving frees the memory of
// every piece, and at 16,000 pieces that memory lies far beyond the caches: leaving then
// takes 8 to 9.5 times as long on a quiet machine, which is still well short of the square.
TEST_F(DiyTest, EnteringAndLeavingTakeTimeInProportionToTheFurniture) {
    struct Case {
        int pieces;
        Visit took;
    };
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build is about twenty times slower: the same ratio on a quarter of the pieces.
    Case cases[] = {{1000, {}}, {4000, {}}};
#else
    Case cases[] = {{4000, {}}, {16000, {}}};
#endif
    for (Case& c : cases) c.took = visitOf(h, c.pieces);
    const auto said = [&] {
        return std::to_string(cases[0].took.entering) + " / " + std::to_string(cases[0].took.leaving) +
               " s to enter / leave " + std::to_string(cases[0].pieces) + " pieces, " +
               std::to_string(cases[1].took.entering) + " / " + std::to_string(cases[1].took.leaving) + " s for " +
               std::to_string(cases[1].pieces);
    };
    EXPECT_LT(cases[1].took.leaving / cases[0].took.leaving, 12.0) << said();
    EXPECT_LT(cases[1].took.entering / cases[0].took.entering, 8.0) << said();
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
