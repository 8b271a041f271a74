// The garage through the host, on a store file: entering it from its saved layout
// (build, restore, first frame), one frame with every backdrop effect running (null
// renderer), one frame of the hall drawn by the Cairo renderer, and, as the baseline of
// the same run, parsing that layout's JSON text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "locations/Packages.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

const std::string kLayoutKey = "13";
const char* kScene = "Garage";

void startOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    std::string folder = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    locations::Packages::registerAll();
    startup::Startup::Options options;
    options.storeFile = std::filesystem::path(folder) / "store.sqlite";
    options.enterLocationList = false;
    if (!startup::Startup(options).run()) std::abort();
}

void enterGarage() {
    common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

void leaveGarage() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// The garage entered from a saved layout and played in until every effect runs (the
// second pulse group starts 3.5 s in).
void garageRunning() {
    startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == kScene) return;
    enterGarage();
    leaveGarage();
    enterGarage();
    engine::Director::instance().stepSeconds(5);
}

std::string storedLayoutText() {
    garageRunning();
    common::SavedLayouts::instance().store(kLayoutKey);
    zk::Store& st = zk::ST();
    st.setCommon(true);
    std::optional<nlohmann::json> table = st.getTable(common::SavedLayouts::storeKey(kLayoutKey));
    st.setCommon(false);
    return table ? *zk::TableText::encode(*table) : std::string();
}

void BM_ParseGarageLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseGarageLayoutJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_EnterGarageFromSavedLayout(benchmark::State& state) {
    garageRunning();
    for (auto _ : state) {
        state.PauseTiming();
        leaveGarage();
        state.ResumeTiming();
        enterGarage();
    }
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    engine::Director::instance().stepSeconds(5);
}
BENCHMARK(BM_EnterGarageFromSavedLayout)->Unit(benchmark::kMillisecond);

void BM_GarageFrameWithEffects(benchmark::State& state) {
    garageRunning();
    for (auto _ : state) engine::Director::instance().step();
}
BENCHMARK(BM_GarageFrameWithEffects)->Unit(benchmark::kMicrosecond);

void BM_GarageFrameDrawnByCairo(benchmark::State& state) {
    garageRunning();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        engine::Director::instance().step();
        renderer.beginFrame({1280, 720}, {0, 0, 0, 255});
        scene->visit(renderer, engine::AffineTransform::identity(), engine::VisitState{});
        renderer.endFrame();
    }
}
BENCHMARK(BM_GarageFrameDrawnByCairo)->Unit(benchmark::kMillisecond);

}  // namespace
