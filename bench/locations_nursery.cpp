// The nursery through the host, on a store file: entering it from its saved layout
// (build, restore, first frame) against parsing that layout's JSON text, and one frame
// while the star-night show runs (68 moving pictures, two effects).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "locations/Packages.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

// Three benchmarks share the one Director and its running scene, so each first goes through
// nurseryRunning, which enters the nursery only when it is not already up. The parse baseline then
// works on the stored text alone. The entry benchmark swaps the nursery for an empty scene and
// back on each pass, leaving it running for whatever comes next. The frame benchmark steps the
// live scene.
const std::string kLayoutKey = "12";
constexpr const char* kScene = "Nursery";

void enterNursery() {
    common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

void leaveNursery() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

void nurseryRunning() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == kScene) return;
    // Entered twice, so the scene left running comes from a repeat entry, the kind
    // BM_EnterNurseryFromSavedLayout times.
    enterNursery();
    leaveNursery();
    enterNursery();
    engine::Director::instance().stepSeconds(1);
}

std::string storedLayoutText() {
    nurseryRunning();
    return bench::storedLayoutText(kLayoutKey);
}

void BM_ParseNurseryLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText();
    for (auto _ : state) {
        // The value lives for one pass, so the time includes freeing the parsed tree as well as
        // building it.
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseNurseryLayoutJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_EnterNurseryFromSavedLayout(benchmark::State& state) {
    nurseryRunning();
    for (auto _ : state) {
        state.PauseTiming();
        // Leaving is untimed, and it makes each pass build the scene anew.
        leaveNursery();
        state.ResumeTiming();
        enterNursery();
    }
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    // Runs after the timed loop: a later nurseryRunning returns early and would otherwise hand
    // over a scene one frame old.
    engine::Director::instance().stepSeconds(1);
}
BENCHMARK(BM_EnterNurseryFromSavedLayout)->Unit(benchmark::kMillisecond);

// A frame with the show running; a new show starts whenever the last one has ended.
void BM_NurseryStarNightFrame(benchmark::State& state) {
    nurseryRunning();
    korvel_nursery::Main* m = korvel_nursery::Main::current();
    if (!m) {
        state.SkipWithError("the nursery is not running");
        return;
    }
    for (auto _ : state) {
        // The lock is clear when no show runs; the start and its first half second stay untimed.
        if (!m->_effectLock) {
            state.PauseTiming();
            m->startUfoEffeft();
            engine::Director::instance().stepSeconds(0.5);
            state.ResumeTiming();
        }
        engine::Director::instance().step();
    }
    state.counters["stars"] = static_cast<double>(m->_stars.size() + m->_dots.size());
}
BENCHMARK(BM_NurseryStarNightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
