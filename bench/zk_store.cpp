// Cost of the store's writes and reads on a real file: each write is its own durable transaction.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "zk/store/Store.h"

namespace {

using nlohmann::json;

// Owns a temporary folder for one benchmark's store file. Declare it before the Store: locals are
// destroyed in reverse, so the store goes first and the folder is removed after it.
class BenchFile {
public:
    BenchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
    }
    ~BenchFile() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    std::filesystem::path file() const { return _dir / "store.db"; }

private:
    std::filesystem::path _dir;
};

// A saved layout of about 50 kB: records with params and children, as a location saves them.
json layoutTable() {
    json layout = json::array();
    // Dumping the whole array is costly, so its size is checked only when i is a multiple of 20.
    // At i = 0 the text is "[]", 2 bytes, so 20 records are added before the next check; the count
    // always ends as a multiple of 20.
    for (int i = 0; i % 20 != 0 || layout.dump().size() < 50000; ++i) {
        layout.push_back({{"node", "S_piece" + std::to_string(i)},
                          {"params", {{"position", {100.5 + i, 200.25}}, {"z", -10 * i}, {"tag", i % 4}, {"status", 1}}},
                          {"child", json::array({{{"node", "D_cup"}, {"params", {{"position", {1, 2}}}}}})},
                          {"seats", {{"1", i}, {"3", i + 1}}}});
    }
    return layout;
}

void BM_SetNumber(benchmark::State& state) {
    BenchFile dir;
    zk::Store store;
    store.open(dir.file());
    double n = 0;
    // Each write is a frame's: written, then committed.
    for (auto _ : state) {
        // The value grows each round, so no write repeats the number already stored.
        benchmark::DoNotOptimize(store.setNumber("NURSERY_BALLONCOUNT", ++n));
        // Inside the timed loop, so the commit is part of the measured cost.
        store.flush();
    }
}
BENCHMARK(BM_SetNumber)->Unit(benchmark::kMicrosecond);

void BM_GetNumber(benchmark::State& state) {
    BenchFile dir;
    zk::Store store;
    store.open(dir.file());
    // Written once, outside the timing and without a flush; the loop measures reads alone.
    store.setNumber("NURSERY_BALLONCOUNT", 3);
    for (auto _ : state) benchmark::DoNotOptimize(store.getNumber("NURSERY_BALLONCOUNT"));
}
BENCHMARK(BM_GetNumber)->Unit(benchmark::kMicrosecond);

void BM_SetTable50kB(benchmark::State& state) {
    BenchFile dir;
    zk::Store store;
    store.open(dir.file());
    json layout = layoutTable();
    int i = 0;
    for (auto _ : state) {
        // Changes one field per round, so each table differs from the last while its size barely
        // moves.
        layout[0]["params"]["status"] = ++i;
        benchmark::DoNotOptimize(store.setTable("KORVEL_DIYROOM_CONFIG", layout));
        store.flush();
    }
    // Uses the final layout's size for every round, a close figure: a status of 1000 is only three
    // bytes longer than 1.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(layout.dump().size()));
}
BENCHMARK(BM_SetTable50kB)->Unit(benchmark::kMicrosecond);

void BM_GetTable50kB(benchmark::State& state) {
    BenchFile dir;
    zk::Store store;
    store.open(dir.file());
    // The layout is built and stored before the loop, so neither cost enters the read time.
    store.setTable("KORVEL_DIYROOM_CONFIG", layoutTable());
    for (auto _ : state) benchmark::DoNotOptimize(store.getTable("KORVEL_DIYROOM_CONFIG"));
}
BENCHMARK(BM_GetTable50kB)->Unit(benchmark::kMicrosecond);

}  // namespace
