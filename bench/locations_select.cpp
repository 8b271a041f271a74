// The mall hub through the host, on a store file: entering B1, 2F and the sky garden 3F
// from their saved layouts (build, builders, neighbour tiles, first frame), one frame of
// B1, one frame of 3F by night with everything moving, the false floors of every floor for
// the elevator's run, one frame of the photo booth's popup fully composed and its shot,
// and, as the baseline of the same run, parsing each layout's JSON text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "locations/Packages.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"
#include "locations/korvel_mall/com/photo/PhotoNumbers.h"
#include "locations/korvel_mall/app/select/popup/PopupPhoto.h"
#include "locations/korvel_mall/app/select/node/S_sun.h"
#include "locations/korvel_mall/app/select/node/S_windmill.h"
#include "zk/services/Globals.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

void enterFloor(int floor) {
    common::SceneRouter::instance().enter("select", {{"nowIndex", floor}}, 0);
    engine::Director::instance().step();
}

void leave() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// The floor entered once and left, so that every later visit builds from its saved
// layout; then entered again and played in for a moment.
void floorRunning(int floor) {
    bench::startOnce();
    korvel_mall::Main* m = korvel_mall::Main::current();
    if (m && m->isRunning() && m->_nowIndex == floor) return;
    enterFloor(floor);
    leave();
    enterFloor(floor);
    engine::Director::instance().stepSeconds(1);
}

std::string storedLayoutText(int floor) {
    floorRunning(floor);
    return bench::storedLayoutText(common::ZimoTool::instance().layoutKey());
}

void BM_ParseFloorLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseFloorLayoutJsonBaseline)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_EnterFloorFromSavedLayout(benchmark::State& state) {
    const int floor = static_cast<int>(state.range(0));
    floorRunning(floor);
    for (auto _ : state) {
        state.PauseTiming();
        leave();
        state.ResumeTiming();
        enterFloor(floor);
    }
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    engine::Director::instance().stepSeconds(1);
}
BENCHMARK(BM_EnterFloorFromSavedLayout)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_B1Frame(benchmark::State& state) {
    floorRunning(1);
    for (auto _ : state) engine::Director::instance().step();
}
BENCHMARK(BM_B1Frame)->Unit(benchmark::kMicrosecond);

// 3F by night, a few seconds after the sun was tapped: the night look, the moon's
// twinkling points, the speaker's notes, the swaying bushes, the pink tree's falling
// leaves and a windmill blowing bubbles, all moving.
void BM_SkyGardenNightFrame(benchmark::State& state) {
    floorRunning(4);
    engine::Director& d = engine::Director::instance();
    auto* m = korvel_mall::Main::current();
    if (!zk::Globals::instance().IS_KORVEL_NIGHT)
        if (auto sun = std::dynamic_pointer_cast<korvel_mall::S_sun>(m->_sun.lock()))
            sun->onTouchBegan2(0, 0, engine::TouchEvent{});
    d.stepSeconds(3);
    for (auto _ : state) {
        state.PauseTiming();
        // The windmill is kept blowing.
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* w = dynamic_cast<korvel_mall::S_windmill*>(o.get()); w && !w->_isTouch)
                w->onTouchBegan2(0, 0, engine::TouchEvent{});
        state.ResumeTiming();
        d.step();
    }
}
BENCHMARK(BM_SkyGardenNightFrame)->Unit(benchmark::kMicrosecond);

void BM_FalseFloorsForTheRun(benchmark::State& state) {
    floorRunning(1);
    korvel_mall::Main* m = korvel_mall::Main::current();
    for (auto _ : state) m->loadFalseFloor(true);
}
BENCHMARK(BM_FalseFloorsForTheRun)->Unit(benchmark::kMicrosecond);

// The photo booth's popup on 2F with three portraits, a frame and thirty stickers, all
// settled. Target: a frame within 0.2 ms; its shot within 8 ms.
korvel_mall::PopupPhoto* composedPhotoPopup() {
    floorRunning(3);
    engine::Director& d = engine::Director::instance();
    auto* m = korvel_mall::Main::current();
    if (auto* open = dynamic_cast<korvel_mall::PopupPhoto*>(m->_popup.lock().get())) return open;
    auto* booth = dynamic_cast<korvel_mall::S_photo_machine*>(m->_photoMachine.lock().get());
    if (!booth) return nullptr;
    booth->nextStep();
    d.stepSeconds(0.5);
    auto* popup = dynamic_cast<korvel_mall::PopupPhoto*>(m->_popup.lock().get());
    if (!popup) return nullptr;
    for (int id : {1, 8, 14}) popup->ui1Event(id);
    popup->ui2Event(3);
    const engine::Size size = popup->_backdrop->getContentSize();
    for (int i = 0; i < korvel_mall::PopupPhoto::kMaxStickers; ++i) {
        const engine::Vec2 at{size.width * (0.1 + 0.8 * (i % 6) / 5.0), size.height * (0.1 + 0.8 * (i / 6) / 4.0)};
        popup->ui3Event(i % 10 + 1, popup->_backdrop->convertToWorldSpace(at), {0, 0});
    }
    d.stepSeconds(1);
    return popup;
}

void BM_PhotoPopupFrame(benchmark::State& state) {
    if (!composedPhotoPopup()) {
        state.SkipWithError("no photo popup");
        return;
    }
    for (auto _ : state) engine::Director::instance().step();
}
BENCHMARK(BM_PhotoPopupFrame)->Unit(benchmark::kMicrosecond);

void BM_PhotoPopupShot(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no picture folder");
        return;
    }
    const std::string before = engine::FileUtils::instance().writablePath();
    engine::FileUtils::instance().setWritablePath(pattern);
    korvel_mall::PopupPhoto* popup = composedPhotoPopup();
    if (!popup) {
        state.SkipWithError("no photo popup");
        return;
    }
    for (auto _ : state) {
        popup->photograph();
        state.PauseTiming();
        // Each picture gets a new number; the file goes again so the folder stays small.
        if (popup->_lastPicture) {
            std::error_code ignored;
            std::filesystem::remove(korvel_mall::PhotoNumbers::file(korvel_mall::PhotoKind::Booth, *popup->_lastPicture), ignored);
        }
        popup->_lastPicture.reset();
        state.ResumeTiming();
    }
    engine::FileUtils::instance().setWritablePath(before);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_PhotoPopupShot)->Unit(benchmark::kMillisecond);

}  // namespace
