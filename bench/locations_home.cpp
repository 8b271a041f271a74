// The home through the host, on a store file: entering it from its saved layout (build,
// restore, first frame), one frame with everything in it running, one drop resolved,
// storing its layout, and, as the baseline of the same run, parsing that layout's JSON
// text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "locations/Packages.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

const std::string kLayoutKey = "9";

void enterHome() {
    common::SceneRouter::instance().enter("home", nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

void leaveHome() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// The home entered and played in for a few seconds, so that everything in it runs.
void homeRunning() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == "home") return;
    enterHome();
    leaveHome();
    enterHome();
    engine::Director::instance().stepSeconds(3);
}

std::string storedLayoutText() {
    homeRunning();
    return bench::storedLayoutText(kLayoutKey);
}

void BM_ParseLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLayoutJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_EnterHomeFromSavedLayout(benchmark::State& state) {
    homeRunning();
    for (auto _ : state) {
        state.PauseTiming();
        leaveHome();
        state.ResumeTiming();
        enterHome();
    }
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    engine::Director::instance().stepSeconds(3);
}
BENCHMARK(BM_EnterHomeFromSavedLayout)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
    homeRunning();
    for (auto _ : state) engine::Director::instance().step();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

// An item carried over the middle of the screen and let go there, where a piece or the
// floor takes it; the store write it asks for waits for the frame's flush.
void BM_DropResolved(benchmark::State& state) {
    homeRunning();
    common::ZimoTool& zt = common::ZimoTool::instance();
    std::shared_ptr<common::DynamicNode> item;
    for (const auto& o : zt.builtObjects())
        if (o->isItem() && o->isRunning() && !o->isRole()) {
            item = std::static_pointer_cast<common::DynamicNode>(o);
            break;
        }
    if (!item) {
        state.SkipWithError("the home has no item");
        return;
    }
    const engine::Vec2 points[] = {{400, 300}, {640, 250}, {900, 350}, {640, 500}};
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!item->isRunning()) break;
        zt.pickNode(*item);
        const engine::Vec2 at = points[n++ % std::size(points)];
        item->setPosition(item->getParent() ? item->getParent()->convertToNodeSpace(at) : at);
        state.ResumeTiming();
        zt.dropNode(*item);
    }
    engine::Director::instance().stepSeconds(1);
}
BENCHMARK(BM_DropResolved)->Unit(benchmark::kMicrosecond);

// One record moved by a unit and the layout stored and committed, as when a location is
// left after a change (a layout stored unchanged writes nothing).
void BM_StoreHomeLayout(benchmark::State& state) {
    homeRunning();
    common::RecordPtr root = common::SavedLayouts::instance().get(kLayoutKey);
    if (!root || root->child.empty() || !root->child[0]->params.contains("position")) {
        state.SkipWithError("the home's first record has no place");
        return;
    }
    nlohmann::json& x = root->child[0]->params["position"][0];
    const double from = x.get<double>();
    int i = 0;
    for (auto _ : state) {
        x = from + (++i % 2);
        common::SavedLayouts::instance().markDirty(kLayoutKey);
        common::SavedLayouts::instance().store(kLayoutKey);
    }
    x = from;
}
BENCHMARK(BM_StoreHomeLayout)->Unit(benchmark::kMillisecond);

}  // namespace
