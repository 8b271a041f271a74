// The park's pond through the host: one frame with the pond on the screen and everything
// of it running (the sparkles on their loop, the four fish shadows, the dream with its
// ten insects flying and its particles); and the sparkle loop alone over 50 and over 100
// sparkles.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchStart.h"
#include "common/layers/WorldRoot.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/FlyInsect.h"
#include "locations/korvel_mermaidpark/app/park/node/S_pond.h"
#include "zk/core/Class.h"
#include "zk/services/Globals.h"

namespace {

constexpr const char* kScene = "Park";

korvel_mermaidpark::S_pond* parkPond() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (!s || s->getName() != kScene) {
        zk::Globals::instance().IS_KORVEL_NIGHT = false;
        common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
        engine::Director::instance().step();
        engine::Director::instance().stepSeconds(1);
    }
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* p = dynamic_cast<korvel_mermaidpark::S_pond*>(o.get()); p && p->isRunning()) return p;
    return nullptr;
}

int flyingInsects() {
    int n = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* i = dynamic_cast<korvel_mermaidpark::FlyInsect*>(o.get()); i && i->isRunning()) ++n;
    return n;
}

// A frame with the pond's left part on the screen and the dream on.
void BM_ParkPondFrame(benchmark::State& state) {
    korvel_mermaidpark::S_pond* pond = parkPond();
    if (!pond) {
        state.SkipWithError("the park has no pond");
        return;
    }
    if (pond->_mermaidNum != korvel_mermaidpark::S_pond::kDreamCount) {
        pond->_mermaidNum = korvel_mermaidpark::S_pond::kDreamCount - 1;
        pond->updateMermaid(true);
    }
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    const double now = pond->getParent()->convertToWorldSpace(pond->getPosition()).x;
    root->setPositionX(root->getPositionX() + (100 - now));
    engine::Director::instance().stepSeconds(2);
    for (auto _ : state) engine::Director::instance().step();
    state.counters["sparkles"] = static_cast<double>(pond->_waterLights.size());
    state.counters["shadows"] = static_cast<double>(pond->_fishShadow.size());
    state.counters["insects"] = flyingInsects();
}
BENCHMARK(BM_ParkPondFrame)->Unit(benchmark::kMicrosecond);

// One tick of the sparkle loop over state.range(0) sparkles, on a pond of its own.
void BM_PondSparkleLoop(benchmark::State& state) {
    parkPond();
    auto pond = zk::create<korvel_mermaidpark::S_pond>(nlohmann::json::object());
    const auto extra = state.range(0) - korvel_mermaidpark::S_pond::kSparkleCount;
    if (extra > 0) pond->loadWaterLights(static_cast<int>(extra));
    for (auto _ : state) pond->twinkle();
    state.counters["sparkles"] = static_cast<double>(pond->_waterLights.size());
}
BENCHMARK(BM_PondSparkleLoop)->Arg(50)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace
