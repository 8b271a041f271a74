#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/BandPool.h"

namespace {

using engine::BandPool;

// A starter that starts `allowed` threads and then fails as the system does when it has no room.
BandPool::Starter failingAfter(int allowed, std::atomic<int>& tried) {
    return [allowed, &tried](std::function<void()> body) {
        if (tried++ >= allowed) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    };
}

// Whatever number of threads could be started, every band of every frame is painted exactly
// once, and the refusal is logged once, not on each frame.
TEST(BandPoolTest, BandsAreSharedAmongTheThreadsThatCouldBeStartedAndTheFailureLoggedOnce) {
    struct Case {
        int allowed;
        int bands;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{2, 4}, Case{0, 2}, Case{1, 12}, Case{2, 11}}) {
        SCOPED_TRACE("threads allowed " + std::to_string(c.allowed) + ", bands " + std::to_string(c.bands));
        std::vector<std::string> warnings;
        engine::Log::Sink previous = engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        std::atomic<int> tried{0};
        {
            BandPool pool(failingAfter(c.allowed, tried));
            for (int frame = 0; frame < 5; ++frame) {
                std::vector<std::atomic<int>> painted(static_cast<std::size_t>(c.bands));
                pool.run(4, c.bands, [&](int i) { ++painted[static_cast<std::size_t>(i)]; });
                for (int i = 0; i < c.bands; ++i) EXPECT_EQ(painted[static_cast<std::size_t>(i)], 1) << "band " << i;
            }
        }
        engine::Log::setSink(previous);
        EXPECT_EQ(tried, c.allowed + 1) << "a refused thread is not tried again";
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("could not be started"), std::string::npos) << warnings[0];
    }
}

// A pool thread held up in its band holds up the frame by that band only: the calling
// thread paints every other band meanwhile, and the frame is whole when run returns. Bands
// are painted once each in every split, with more bands than threads or fewer.
TEST(BandPoolTest, AThreadHeldUpInABandLeavesTheOtherBandsToTheRest) {
    BandPool pool;
    for (int frame = 0; frame < 20; ++frame) {
        const std::thread::id caller = std::this_thread::get_id();
        constexpr int kBands = 12;
        std::vector<std::atomic<int>> painted(kBands);
        std::atomic<int> done{0};
        std::atomic<bool> heldUp{false}, timedOut{false};
        pool.run(2, kBands, [&](int i) {
            if (std::this_thread::get_id() != caller && !heldUp.exchange(true)) {
                // The first band a pool thread takes waits until every other band is painted.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (done.load() < kBands - 1 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
                timedOut = done.load() < kBands - 1;
            }
            ++painted[static_cast<std::size_t>(i)];
            ++done;
        });
        EXPECT_FALSE(timedOut) << "frame " << frame << ": the other bands waited for the held-up thread";
        EXPECT_EQ(done.load(), kBands);
        for (int i = 0; i < kBands; ++i) EXPECT_EQ(painted[static_cast<std::size_t>(i)], 1) << "band " << i;
    }
    // Fewer bands than threads, and none.
    for (int bands : {1, 2, 0}) {
        std::vector<std::atomic<int>> painted(static_cast<std::size_t>(std::max(bands, 1)));
        pool.run(4, bands, [&](int i) { ++painted[static_cast<std::size_t>(i)]; });
        for (int i = 0; i < bands; ++i) EXPECT_EQ(painted[static_cast<std::size_t>(i)], 1);
        if (bands == 0) {
            EXPECT_EQ(painted[0], 0);
        }
    }
}

}  // namespace
