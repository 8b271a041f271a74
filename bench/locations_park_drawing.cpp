// The park's drawing popup through the host, on a store file: one stroke into the canvas,
// 1000 units long (91 stamps of the brush in one pass of the canvas's picture), against
// one of 100 units (10 stamps). The canvas's picture is drawn by the Cairo renderer.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/scenes/SceneRouter.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"

namespace {

constexpr const char* kScene = "Park";

// The park entered with the drawing popup open on a blank sheet.
korvel_mermaidpark::Draw* canvasReady() {
    bench::startOnce();
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getRunningScene();
    if (!s || s->getName() != kScene) {
        common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
        d.stepSeconds(1);
    }
    auto* main = korvel_mermaidpark::Main::current();
    if (!main) return nullptr;
    auto* popup = dynamic_cast<korvel_mermaidpark::DrawPopup*>(main->_popup.lock().get());
    if (!popup) {
        main->loadDrawPopup();
        d.stepSeconds(0.5);
        popup = dynamic_cast<korvel_mermaidpark::DrawPopup*>(main->_popup.lock().get());
    }
    return popup ? popup->_drawBoard.get() : nullptr;
}

// A level stroke of the length through the canvas's middle, centred on it: the 700-wide
// canvas holds 64 of the long stroke's 91 stamps and all 10 of the short one's.
void stroke(benchmark::State& state, double length) {
    korvel_mermaidpark::Draw* canvas = canvasReady();
    if (!canvas || !canvas->texture()) {
        state.SkipWithError("the drawing popup did not open");
        return;
    }
    const engine::Rect box = canvas->getWorldBoundingBox();
    const engine::Vec2 from{box.midX() - length / 2, box.midY()};
    const engine::Vec2 dir{1, 0};
    int stamps = 0;
    bool colour = false;
    for (auto _ : state) {
        // Paint and erase in turn, so the picture does not fill up with one colour.
        colour = !colour;
        stamps = canvas->draw(from, from + dir * length,
                              colour ? std::optional<engine::Color3>{engine::Color3{40, 96, 220}} : std::nullopt);
    }
    state.counters["stamps"] = stamps;
}

void BM_ParkCanvasStroke100(benchmark::State& state) { stroke(state, 100); }
BENCHMARK(BM_ParkCanvasStroke100)->Unit(benchmark::kMicrosecond);

void BM_ParkCanvasStroke1000(benchmark::State& state) { stroke(state, 1000); }
BENCHMARK(BM_ParkCanvasStroke1000)->Unit(benchmark::kMicrosecond);

}  // namespace
