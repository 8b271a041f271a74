// The garage through the host, on a store file: entering it from its saved layout
// (build, restore, first frame), one frame with every backdrop effect running (null
// renderer), one frame of the hall drawn by the Cairo renderer, and, as the baseline of
// the same run, parsing that layout's JSON text.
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
#include "engine/render/CairoRenderer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "locations/Packages.h"
#include "locations/korvel_garage/app/garage/node/Labyrinth_gate.h"
#include "locations/korvel_garage/app/garage/node/NearbyVehicles.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "locations/korvel_garage/app/garage/node/S_monitor.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_machine.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "locations/korvel_garage/app/garage/node/S_wash_car_brush.h"
#include "locations/korvel_garage/app/garage/node/S_wash_gun.h"
#include "locations/korvel_garage/app/garage/node/S_wash_shower.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

const std::string kLayoutKey = "13";
const char* kScene = "Garage";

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
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == kScene) return;
    enterGarage();
    leaveGarage();
    enterGarage();
    engine::Director::instance().stepSeconds(5);
}

std::string storedLayoutText() {
    garageRunning();
    return bench::storedLayoutText(kLayoutKey);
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

template <class T>
T* piece(const std::string& type) {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == type && o->isRunning()) return dynamic_cast<T*>(o.get());
    return nullptr;
}

std::size_t treeSize(const engine::Node& n) {
    std::size_t count = 1;
    for (const auto& c : n.getChildren()) count += treeSize(*c);
    return count;
}

// One frame with the vehicle machines at work: the pump on (both hoses redrawn, the
// fuel hose in 25 pieces), the carousel scrolling, the shower foaming, the hand gun
// held and spraying, the brush held and scrubbing.
void BM_GarageFrameWithMachinesWorking(benchmark::State& state) {
    garageRunning();
    auto* park = piece<korvel_garage::S_park_garage>("S_park_garage");
    auto* pump = piece<korvel_garage::S_oiling_machine>("S_oiling_machine");
    auto* shower = piece<korvel_garage::S_wash_shower>("S_wash_shower");
    auto* gun = piece<korvel_garage::S_wash_gun>("S_wash_gun");
    auto* brush = piece<korvel_garage::S_wash_car_brush>("S_wash_car_brush");
    if (!park || !pump || !shower || !gun || !brush) {
        state.SkipWithError("a machine is missing");
        return;
    }
    if (pump->_btnState == 0) pump->btnBeChooseEvent();
    if (shower->_status != korvel_garage::S_wash_shower::kFoam) shower->startFoam();
    const engine::Vec2 g = gun->convertToWorldSpaceAR({0, 0});
    gun->onTouchBegan2(g.x, g.y, {});
    const engine::Vec2 b = brush->_brush->convertToWorldSpaceAR({0, 0});
    brush->onTouchBegan2(b.x, b.y, {});
    engine::Director::instance().stepSeconds(1);
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const std::size_t before = treeSize(*scene);
    std::size_t frames = 0;
    for (auto _ : state) {
        if (!park->isScrolling()) park->autoScroll(1);
        engine::Director::instance().step();
        ++frames;
    }
    state.counters["nodes_added_per_frame"] =
        frames ? (static_cast<double>(treeSize(*scene)) - static_cast<double>(before)) / static_cast<double>(frames) : 0;
    gun->onTouchEnded2(g.x, g.y, {});
    brush->onTouchEnded2(b.x, b.y, {});
    shower->stopFoam();
    pump->btnBeChooseEvent();
}
BENCHMARK(BM_GarageFrameWithMachinesWorking)->Unit(benchmark::kMicrosecond);

// One nearby-vehicle lookup of the shower (cells c - 5 to c + 5) with 300 items in the
// hall, the scene tool's x index up to date.
void BM_GarageNearbyVehicleLookup300Items(benchmark::State& state) {
    garageRunning();
    common::ZimoTool& zt = common::ZimoTool::instance();
    static bool added = false;
    if (!added) {
        added = true;
        std::size_t items = 0;
        for (const auto& o : zt.builtObjects()) items += o->isItem() || o->isRole();
        for (std::size_t i = items; i < 300; ++i) {
            auto rec = common::Record::make("D_drinks", {{"position", {100.0 + 17.0 * static_cast<double>(i), 60}}});
            zt.loadUI(rec, zt.rootNode());
        }
    }
    auto* shower = piece<korvel_garage::S_wash_shower>("S_wash_shower");
    const double x = shower ? shower->nozzleScreenX() : 600;
    // A vehicle in the wash bay, under the shower.
    if (auto* car = piece<common::DynamicNode>("D_vehicle_karting"); car && car->getParent()) {
        car->setPositionX(car->getParent()->convertToNodeSpace({x, 0}).x);
        zt.markMapTableDirty();
    }
    korvel_garage::NearbyVehicles list(5);
    list.update(x);  // the index is brought up to date once
    for (auto _ : state) {
        list.update(x);
        benchmark::DoNotOptimize(list.cars().data());
    }
    state.counters["vehicles"] = static_cast<double>(list.cars().size());
}
BENCHMARK(BM_GarageNearbyVehicleLookup300Items)->Unit(benchmark::kMicrosecond);

void BM_GarageFrameDrawnByCairo(benchmark::State& state) {
    garageRunning();
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        engine::Director::instance().step();
        bench::drawRunningScene(renderer);
    }
}
BENCHMARK(BM_GarageFrameDrawnByCairo)->Unit(benchmark::kMillisecond);

// One maze tick (step, sync, the ball's place written to the door) with the ball held
// and pulled into the obstacle below it, the world running at the hall's right end.
// The maze with the world at the hall's right end, where it runs; nullptr (the benchmark
// skipped) when it is missing.
korvel_garage::Labyrinth_gate* runningMaze(benchmark::State& state) {
    garageRunning();
    auto* door = piece<korvel_garage::S_library_door>("S_library_door");
    if (!door || !door->_gate) {
        state.SkipWithError("the maze is missing");
        return nullptr;
    }
    common::ZimoTool::instance().rootNode()->scrollTo(-100000, 0);
    engine::Director::instance().stepSeconds(0.1);
    return door->_gate.get();
}

void BM_GarageMazeTickBallHeldOnObstacle(benchmark::State& state) {
    korvel_garage::Labyrinth_gate* maze = runningMaze(state);
    if (!maze) return;
    korvel_garage::Labyrinth_gate& gate = *maze;
    const engine::Vec2 ball = gate.convertToWorldSpace(gate._ball->getPosition());
    gate.onTouchBegan2(ball.x, ball.y);
    // Obstacle 13, a circle of radius 16 at (255, 99), lies just below the start.
    const engine::Vec2 into = gate.convertToWorldSpace({255, 99});
    gate.onTouchMoved2(into.x, into.y);
    for (int i = 0; i < 60; ++i) gate.tick();
    for (auto _ : state) gate.tick();
    state.counters["held"] = gate._isTouch ? 1 : 0;
    gate.onTouchEnded2(into.x, into.y);
}
BENCHMARK(BM_GarageMazeTickBallHeldOnObstacle)->Unit(benchmark::kMicrosecond);

// One whole frame (step and the frame's store flush included) with the ball held and
// pulled back and forth across the maze's first corridor, so that it rolls in every
// frame and its place is written into the door's record in every frame (stored when it
// comes to rest, which it does not here). With storedEveryFrame the record is also saved
// in every frame, as a piece that saves on every move does: the frame then writes the
// changed record and commits. Reports the store writes a frame (values that changed, as
// the trace shows them).
void mazeFrames(benchmark::State& state, bool storedEveryFrame) {
    korvel_garage::Labyrinth_gate* maze = runningMaze(state);
    if (!maze) return;
    korvel_garage::Labyrinth_gate& gate = *maze;
    const engine::Vec2 start = gate._ball->getPosition();
    const engine::Vec2 ball = gate.convertToWorldSpace(start);
    gate.onTouchBegan2(ball.x, ball.y);
    const std::size_t changes = zk::ST().changeCount();
    std::size_t frames = 0;
    engine::Vec2 before = gate._ball->getPosition();
    std::size_t rolled = 0;
    for (auto _ : state) {
        // The pull swaps sides every 20 frames, 40 units either side of the start.
        const double side = (frames / 20) % 2 == 0 ? 40 : -40;
        const engine::Vec2 to = gate.convertToWorldSpace({start.x + side, start.y});
        gate.onTouchMoved2(to.x, to.y);
        if (storedEveryFrame) {
            if (auto door = gate._doorway.lock()) door->storeBallPos();
        }
        engine::Director::instance().step();
        const engine::Vec2 now = gate._ball->getPosition();
        rolled += now.x != before.x || now.y != before.y;
        before = now;
        ++frames;
    }
    const auto writes = static_cast<double>(zk::ST().changeCount() - changes);
    state.counters["store_writes_per_frame"] = frames ? writes / static_cast<double>(frames) : 0;
    state.counters["rolling_frames"] = frames ? static_cast<double>(rolled) / static_cast<double>(frames) : 0;
    gate.onTouchEnded2(ball.x, ball.y);
}
void BM_GarageMazeFrameBallRolling(benchmark::State& state) { mazeFrames(state, false); }
void BM_GarageMazeFrameBallRollingStoredEveryFrame(benchmark::State& state) { mazeFrames(state, true); }
// A fixed count: the maze plays a sound at each knock, and the sound log of a long run
// would slow the leaving of the garage afterwards.
BENCHMARK(BM_GarageMazeFrameBallRolling)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_GarageMazeFrameBallRollingStoredEveryFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The monitor on the screen: one capture of the hall into its picture, and as the
// baseline of the same run the Cairo renderer drawing the hall's screen once.
korvel_garage::S_monitor* monitorAt(double screenX) {
    garageRunning();
    auto* m = piece<korvel_garage::S_monitor>("S_monitor");
    if (!m) return nullptr;
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    const engine::Vec2 top = m->getParent()->convertToWorldSpace(m->getPosition());
    root->setPosition(root->getPositionX() + screenX - top.x, 0);
    return m;
}

void BM_GarageMonitorCapture(benchmark::State& state) {
    korvel_garage::S_monitor* m = monitorAt(640);
    if (!m || !m->capture()) {
        state.SkipWithError("the monitor does not capture");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(m->capture());
}
BENCHMARK(BM_GarageMonitorCapture)->Unit(benchmark::kMillisecond);

void BM_GarageScreenDrawnByCairoOnceBaseline(benchmark::State& state) {
    monitorAt(640);
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        bench::drawRunningScene(renderer);
    }
}
BENCHMARK(BM_GarageScreenDrawnByCairoOnceBaseline)->Unit(benchmark::kMillisecond);

void BM_GarageMonitorCaptureOffScreen(benchmark::State& state) {
    korvel_garage::S_monitor* m = monitorAt(-100);
    if (!m || m->capture()) {
        state.SkipWithError("the monitor captures off the screen");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(m->capture());
}
BENCHMARK(BM_GarageMonitorCaptureOffScreen)->Unit(benchmark::kNanosecond);

}  // namespace
