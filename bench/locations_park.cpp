// The park through the host, on a store file: entering it from its saved layout (build,
// restore, first frame) against parsing that layout's JSON text; one frame by day with
// the leaves and the grass running; one frame in the middle of the switch to night,
// while its 40 night pictures fade in; and one frame at the stage with its show awake,
// against the same frame with the show asleep, with the null renderer and drawn by Cairo.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchStart.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "locations/Packages.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_caideng.h"
#include "locations/korvel_mermaidpark/app/park/node/S_fireworks.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "startup/Startup.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

const std::string kLayoutKey = "8";
constexpr const char* kScene = "Park";

void enterPark() {
    common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

void leavePark() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

void parkRunning() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == kScene) return;
    zk::Globals::instance().IS_KORVEL_NIGHT = false;
    enterPark();
    leavePark();
    enterPark();
    engine::Director::instance().stepSeconds(1);
}

std::string storedLayoutText() {
    parkRunning();
    return bench::storedLayoutText(kLayoutKey);
}

void BM_ParseParkLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseParkLayoutJsonBaseline)->Unit(benchmark::kMillisecond);

// Also reports the store writes an entry makes (values that changed, as the trace shows
// them): entering a layout that was stored as it stands changes nothing.
void BM_EnterParkFromSavedLayout(benchmark::State& state) {
    parkRunning();
    std::size_t writes = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        leavePark();
        const std::size_t before = zk::ST().changeCount();
        state.ResumeTiming();
        enterPark();
        state.PauseTiming();
        writes += zk::ST().changeCount() - before;
        ++entries;
        state.ResumeTiming();
    }
    state.counters["store_writes_per_entry"] = entries ? static_cast<double>(writes) / static_cast<double>(entries) : 0;
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    engine::Director::instance().stepSeconds(1);
}
BENCHMARK(BM_EnterParkFromSavedLayout)->Unit(benchmark::kMillisecond);

// A frame by day: the leaves fall and the grass sways.
void BM_ParkDayFrame(benchmark::State& state) {
    parkRunning();
    engine::Director::instance().stepSeconds(3);
    for (auto _ : state) engine::Director::instance().step();
    if (auto* m = korvel_mermaidpark::Main::current()) state.counters["leaves"] = m->_leavesMade;
}
BENCHMARK(BM_ParkDayFrame)->Unit(benchmark::kMicrosecond);

// A frame 0.9 s after the sun's tap, while the night pictures fade in; the park is
// switched back and forth as often as needed.
void BM_ParkSwitchToNightFrame(benchmark::State& state) {
    parkRunning();
    korvel_mermaidpark::Main* m = korvel_mermaidpark::Main::current();
    if (!m) {
        state.SkipWithError("the park is not running");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % 20 == 0) {
            state.PauseTiming();
            m->daytimeEffect();
            engine::Director::instance().stepSeconds(1);
            m->toNight();
            engine::Director::instance().stepSeconds(0.8);
            state.ResumeTiming();
        }
        ++frame;
        engine::Director::instance().step();
    }
    state.counters["night pictures"] = static_cast<double>(m->_nightBgNode.size());
}
BENCHMARK(BM_ParkSwitchToNightFrame)->Unit(benchmark::kMicrosecond);

// The stage at screen x: with the rabbits dancing, the disco ball spinning and both
// cannons at programme 4 (the seven spotlights and the bulbs are lit by the layout).
korvel_mermaidpark::S_stage* stageShowAt(double screenX) {
    parkRunning();
    auto stage = korvel_mermaidpark::S_stage::fromMain();
    if (!stage) return nullptr;
    if (stage->_rabbitsDanceCount == 0) stage->rabbitDanceCount(true);
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        if (auto* ball = dynamic_cast<korvel_mermaidpark::S_caideng*>(o.get());
            ball && ball->_status != korvel_mermaidpark::S_caideng::kSpinning)
            ball->openLight();
        if (auto* cannon = dynamic_cast<korvel_mermaidpark::S_fireworks*>(o.get()))
            while (cannon->_status != korvel_mermaidpark::S_fireworks::kLast) cannon->sprayAct();
    }
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    const double now = stage->getParent()->convertToWorldSpace(stage->getPosition()).x;
    root->setPositionX(root->getPositionX() + (screenX - now));
    engine::Director::instance().stepSeconds(1);
    return stage.get();
}

void stageShowFrame(benchmark::State& state, double screenX) {
    korvel_mermaidpark::S_stage* stage = stageShowAt(screenX);
    if (!stage) {
        state.SkipWithError("the park has no stage");
        return;
    }
    for (auto _ : state) engine::Director::instance().step();
    state.counters["members"] = static_cast<double>(stage->members().size());
    state.counters["asleep"] = stage->_sleepActive ? 1 : 0;
}

void BM_ParkStageShowAwakeFrame(benchmark::State& state) { stageShowFrame(state, 200); }
BENCHMARK(BM_ParkStageShowAwakeFrame)->Unit(benchmark::kMicrosecond);

void BM_ParkStageShowAsleepFrame(benchmark::State& state) {
    stageShowFrame(state, korvel_mermaidpark::S_stage::kWakeLimit + 300);
}
BENCHMARK(BM_ParkStageShowAsleepFrame)->Unit(benchmark::kMicrosecond);

// The stage in view drawn by Cairo, on all the drawing threads (process CPU time): the
// rabbits dancing and the ball spinning (every bone posed and moved each frame) with the
// lamps swinging and twinkling; the same with the rabbits and the ball paused; and the
// same with every member of the show paused, as when it sleeps. The argument is the
// number of bands (0: as many as the renderer takes by default; 1 gives steadier figures
// on a busy machine).
enum class Still { Nothing, Skeletons, WholeShow };

void stageDrawnByCairo(benchmark::State& state, Still still) {
    korvel_mermaidpark::S_stage* stage = stageShowAt(200);
    if (!stage) {
        state.SkipWithError("the park has no stage");
        return;
    }
    std::vector<std::shared_ptr<korvel_mermaidpark::StageMember>> paused;
    for (const auto& m : stage->members()) {
        const bool skeleton = !m->countsAsLamp() || dynamic_cast<korvel_mermaidpark::S_caideng*>(m.get());
        if (still == Still::WholeShow || (still == Still::Skeletons && skeleton)) paused.push_back(m);
    }
    for (const auto& m : paused) m->pauseCycleAct();
    engine::CairoRenderer renderer;
    if (state.range(0) > 0) renderer.setBands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Director::instance().step();
        bench::drawRunningScene(renderer);
    }
    for (const auto& m : paused) m->resumeCycleAct();
}

void BM_ParkStageShowAwakeDrawnByCairo(benchmark::State& state) { stageDrawnByCairo(state, Still::Nothing); }
BENCHMARK(BM_ParkStageShowAwakeDrawnByCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Arg(0)->Arg(1);

void BM_ParkStageSkeletonsStillDrawnByCairo(benchmark::State& state) { stageDrawnByCairo(state, Still::Skeletons); }
BENCHMARK(BM_ParkStageSkeletonsStillDrawnByCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Arg(0)->Arg(1);

void BM_ParkStageShowAsleepDrawnByCairo(benchmark::State& state) { stageDrawnByCairo(state, Still::WholeShow); }
BENCHMARK(BM_ParkStageShowAsleepDrawnByCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Arg(0)->Arg(1);

}  // namespace
