#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

constexpr long kPeakLimitKb = 64 * 1024;

// The whole program entering the home and playing in it for a few seconds.
TEST(PeakMemory, AProcessThatEntersTheHomeStaysUnder64Megabytes) {
    zk::test::TempDir dir;
    const std::filesystem::path script = dir / "enter.script";
    std::ofstream(script) << "enter home\nwait 1\ndrag @D_toy 640,300 0.3\nwait 2\nback\nwait 1\nenter home\nwait 1\n";
    ChildProcess run(KorvelRun::arguments(dir / "store.sqlite", script), (dir / "run.err").string());
    ASSERT_TRUE(run.started());
    const ChildProcess::Exit e = run.wait();
    ASSERT_FALSE(e.signalled);
    ASSERT_EQ(e.code, 0);
    std::printf("[memory] korvel run entering the home: peak resident %ld kB\n", e.peakRssKb);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory makes the peak meaningless here";
#else
    EXPECT_LE(e.peakRssKb, kPeakLimitKb);
#endif
}

}  // namespace
}  // namespace reliability
