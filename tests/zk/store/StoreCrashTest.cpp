#include "zk/store/Store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>

#include <gtest/gtest.h>

#include "zk/store/TempDir.h"

namespace zk {
namespace {

using nlohmann::json;

// Each frame of the writer writes every key with the frame's generation, which says which round
// and which frame it was, then flushes; so after a kill every key holds one and the same
// generation, that of the last frame committed.
constexpr int kKeys = 6;
constexpr long long kRound = 1000000;
constexpr int kFill = 2000;

std::string keyName(int i) {
    std::string name = i < kKeys / 2 ? "N" : "T";
    name += std::to_string(i);
    return name;
}

// The writer: stores frame after frame and reports each flushed frame by one byte.
[[noreturn]] void runWriter(const std::filesystem::path& file, long long round, int report) {
    Store store;
    if (!store.open(file)) _exit(2);
    for (long long frame = 0;; ++frame) {
        long long generation = round * kRound + frame;
        for (int key = 0; key < kKeys; ++key) {
            if (key < kKeys / 2) {
                store.setNumber(keyName(key), static_cast<double>(generation));
            } else {
                json table = {{"gen", generation}, {"fill", json::array()}, {"sparse", {{"3", generation}, {"90", generation}}}};
                for (int k = 0; k < kFill; ++k) table["fill"].push_back(generation);
                store.setTable(keyName(key), table);
            }
        }
        if (!store.flush()) _exit(4);
        if (write(report, "x", 1) != 1) _exit(3);
    }
}

// The generation a key holds, or -1 when absent; fails the test when the value is not whole.
long long generationOf(const Store& store, int key) {
    if (key < kKeys / 2) {
        std::optional<double> n = store.getNumber(keyName(key));
        return n ? static_cast<long long>(*n) : -1;
    }
    std::optional<json> table = store.getTable(keyName(key));
    if (!table) return -1;
    long long generation = table->at("gen").get<long long>();
    const json& fill = table->at("fill");
    EXPECT_EQ(fill.size(), static_cast<std::size_t>(kFill));
    for (const json& value : fill) {
        if (value.get<long long>() != generation) {
            ADD_FAILURE() << keyName(key) << " mixes generations";
            break;
        }
    }
    EXPECT_EQ(table->at("sparse"), (json{{"3", generation}, {"90", generation}}));
    return generation;
}

TEST(StoreCrash, KilledWriterLeavesEveryKeyAtTheLastFlushedFrameWhole) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "store.db";
    std::mt19937 random(2024);
    long long known = -1;

    for (long long round = 1; round <= 8; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            runWriter(file, round, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Let it finish a random number of writes, then kill it wherever it is.
        const int reported = std::uniform_int_distribution<int>(1, 40)(random);
        int got = 0;
        char byte;
        while (got < reported && read(pipeEnds[0], &byte, 1) == 1) ++got;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_EQ(got, reported) << "the writer stopped by itself, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status));

        // Every reported frame is there, and no frame is there in part: all keys hold the
        // generation of one frame of this round, the last reported one or a later one.
        const long long floor = round * kRound + reported - 1;
        Store store;
        ASSERT_TRUE(store.open(file));
        const long long first = generationOf(store, 0);
        for (int key = 0; key < kKeys; ++key) {
            SCOPED_TRACE(keyName(key) + " in round " + std::to_string(round));
            EXPECT_EQ(generationOf(store, key), first);
        }
        EXPECT_GE(first, floor);
        EXPECT_EQ(first / kRound, round);
        EXPECT_GT(first, known);
        known = first;
    }
}

}  // namespace
}  // namespace zk
