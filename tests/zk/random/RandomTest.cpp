/*
 * Checks the random number helpers by drawing many times and comparing what turned up with what
 * the range allows. Most tests collect the draws in a set, so one comparison shows both that
 * nothing outside appeared and that nothing inside was missed. The integer helpers take their
 * bounds in either order and include both ends, while the real draw leaves its upper bound out.
 * Requests that cannot be met still return a result, and the tests read the fixture's warnings to
 * see that they were reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "zk/core/ZkFixture.h"
#include "zk/random/N.h"
#include "zk/random/RD.h"

namespace zk {
namespace {

using RandomTest = test::ZkFixture;

struct Range {
    long long a, b;
};

TEST_F(RandomTest, WholeNumbersReachBothEndsAndNothingOutside) {
    // {10, 5} is the same range as {5, 10} given backwards, and {1, 1} leaves a single possible
    // answer.
    const std::vector<Range> ranges = {{1, 1}, {0, 1}, {1, 6}, {-3, 3}, {10, 5}, {5, 10}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(std::to_string(r.a) + ".." + std::to_string(r.b));
        const long long lo = std::min(r.a, r.b), hi = std::max(r.a, r.b);
        std::set<long long> seenN, seenRD;
        // The widest range here has 7 values (-3..3), so 2000 draws miss one of them with a
        // negligible chance.
        for (int i = 0; i < 2000; ++i) {
            seenN.insert(N::random(r.a, r.b));
            seenRD.insert(RD::number(static_cast<int>(r.a), static_cast<int>(r.b)));
        }
        for (const auto* seen : {&seenN, &seenRD}) {
            EXPECT_EQ(*seen->begin(), lo);
            EXPECT_EQ(*seen->rbegin(), hi);
            // With both ends already matched, the count rules out gaps: -3..3 must give 3 - (-3) +
            // 1 = 7 different numbers.
            EXPECT_EQ(static_cast<long long>(seen->size()), hi - lo + 1);
        }
    }
}

TEST_F(RandomTest, RealsStayInTheirRange) {
    for (int i = 0; i < 1000; ++i) {
        double x = N::random(0.5, 1.0);
        EXPECT_GE(x, 0.5);
        EXPECT_LT(x, 1.0);
    }
    // Equal bounds would make a half-open range empty, yet the call has to return the bound
    // itself.
    EXPECT_EQ(RD::number(2.0, 2.0), 2.0);
}

TEST_F(RandomTest, AFixedSeedRepeatsTheRun) {
    auto run = [] {
        // Seeding inside the lambda puts both runs at the same starting point; seeded once
        // outside, the second run would carry on where the first stopped.
        engine::Random::instance().seed(99);
        std::vector<long long> out;
        for (int i = 0; i < 20; ++i) out.push_back(N::random(1, 1000));
        for (long long x : N::collection(1, 50, 10)) out.push_back(x);
        out.push_back(RD::boolean());
        return out;
    };
    EXPECT_EQ(run(), run());
}

struct ExceptCase {
    long long a, b;
    std::vector<long long> except;
    std::set<long long> reachable;
};

TEST_F(RandomTest, ExceptionsAreNeverDrawnAndEverythingElseIs) {
    // Exceptions may repeat, come unsorted or lie outside the range: {4, 0, 4, -7} on 0..4 removes
    // only 0 and 4. The row 6..2 has its bounds reversed and still leaves 5 and 6.
    const std::vector<ExceptCase> cases = {
        {1, 5, {3}, {1, 2, 4, 5}},
        {1, 5, {1}, {2, 3, 4, 5}},
        {1, 5, {5}, {1, 2, 3, 4}},
        {1, 3, {9}, {1, 2, 3}},
        {0, 4, {4, 0, 4, -7}, {1, 2, 3}},
        {1, 2, {1}, {2}},
        {6, 2, {2, 3, 4}, {5, 6}},
    };
    for (const ExceptCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        std::set<long long> seen;
        for (int i = 0; i < 500; ++i) seen.insert(RD::numberExcept(c.a, c.b, c.except));
        EXPECT_EQ(seen, c.reachable);
        // A lone exception can also go through N::randomExcept, which takes one number instead of
        // a list and must reach the same set.
        if (c.except.size() == 1) {
            std::set<long long> single;
            for (int i = 0; i < 500; ++i) single.insert(N::randomExcept(c.a, c.b, c.except[0]));
            EXPECT_EQ(single, c.reachable);
        }
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RandomTest, NothingLeftToDrawIsLoggedAndStaysInTheRange) {
    EXPECT_EQ(N::randomExcept(4, 4, 4), 4);
    long long x = RD::numberExcept(1, 3, {1, 2, 3});
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 3);
    // One warning comes from each of the two impossible draws above.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(RandomTest, CollectionGivesDistinctNumbersOfTheRange) {
    struct Case {
        long long a, b, n;
        bool repeat;
        std::size_t size;
        bool distinct;
        bool warns;
    };
    // Asking for 9 distinct numbers of 1..4 yields the 4 there are and a warning, while a count of
    // 0 or -2 yields an empty list without one. The last two rows cover a range too large to list
    // in full and a request for nearly the whole range.
    const std::vector<Case> cases = {
        {1, 10, 3, false, 3, true, false},
        {1, 10, 10, false, 10, true, false},
        {1, 4, 9, false, 4, true, true},
        {1, 3, 12, true, 12, false, false},
        {1, 10, 0, false, 0, true, false},
        {1, 10, -2, false, 0, true, false},
        {0, 1'000'000'000'000LL, 500, false, 500, true, false},
        {0, 70'000, 69'000, false, 69'000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b) + " n " + std::to_string(c.n));
        // The warnings add up over the loop, so one left from an earlier row would spoil the check
        // at the end of this one.
        warnings.clear();
        std::vector<long long> got = N::collection(c.a, c.b, c.n, c.repeat);
        EXPECT_EQ(got.size(), c.size);
        for (long long x : got) {
            EXPECT_GE(x, c.a);
            EXPECT_LE(x, c.b);
        }
        std::set<long long> unique(got.begin(), got.end());
        if (c.distinct) {
            EXPECT_EQ(unique.size(), got.size());
        }
        if (c.repeat) {
            // 12 draws from 1..3 hold at most 3 different numbers, so repeats are certain and not
            // a matter of luck.
            EXPECT_LT(unique.size(), got.size());
        }
        EXPECT_EQ(!warnings.empty(), c.warns);
    }
}

TEST_F(RandomTest, CollectionDrawsEveryNumberOfTheRangeInTurn) {
    // Over many draws of 2 of 1..5 every number turns up, in first place too.
    std::set<long long> first, any;
    for (int i = 0; i < 300; ++i) {
        auto got = N::collection(1, 5, 2);
        first.insert(got[0]);
        any.insert(got.begin(), got.end());
    }
    EXPECT_EQ(first, (std::set<long long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(any, first);
}

TEST_F(RandomTest, BooleanIsAFairCoin) {
    int heads = 0;
    for (int i = 0; i < 2000; ++i) heads += RD::boolean() ? 1 : 0;
    // The expected count is 1000 with a standard deviation of about 22, so these limits lie more
    // than four deviations away.
    EXPECT_GT(heads, 900);
    EXPECT_LT(heads, 1100);
}

}  // namespace
}  // namespace zk
