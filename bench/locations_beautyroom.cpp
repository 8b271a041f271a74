// The beauty salon through the host, on a store file: one move of the polish brush over
// the nail (the brush follows the finger, is held in its rectangle and paints a dab into
// the nail's picture), measured over 5 s strokes of one move a frame; and one frame of the
// salon while the brush is out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "common/scenes/SceneRouter.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "locations/Packages.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/popup/Finger.h"
#include "locations/korvel_mall/app/beautyroom/popup/Hand.h"
#include "locations/korvel_mall/app/beautyroom/popup/ItemNail.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "startup/Startup.h"

namespace {

using korvel_mall::beautyroom::Main;
using korvel_mall::beautyroom::PopupNail;

constexpr const char* kScene = "beautyroom";
constexpr int kStrokeMoves = 5 * 60;
constexpr int kFinger = 1;

engine::Vec2 centre(const engine::Node& n) { return n.getWorldBoundingBox().center(); }

void tap(engine::Vec2 p) {
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(kFinger, p);
    engine::Director::instance().step();
    touches.touchEnded(kFinger, p);
    engine::Director::instance().step();
}

// The salon entered, nail painting open, a finger up and the polish bar shown.
PopupNail* nailReady() {
    bench::startOnce();
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getRunningScene();
    if (!s || s->getName() != kScene) {
        common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
        d.stepSeconds(1);
    }
    Main* main = Main::current();
    if (!main) return nullptr;
    if (!main->_nailPopup || !main->_nailPopup->isOpen()) {
        main->loadNailPopup();
        d.stepSeconds(0.5);
    }
    PopupNail* popup = main->_nailPopup.get();
    if (!popup->_finger) {
        tap(centre(*popup->_hand->_fingers[0]));
        d.stepSeconds(1);
    }
    tap(centre(*popup->_uis[0]));
    d.stepSeconds(0.3);
    return popup->_finger ? popup : nullptr;
}

// The point of move i of a stroke: back and forth over the nail, drifting up and down.
engine::Vec2 strokePoint(engine::Vec2 nail, int i) {
    const double t = static_cast<double>(i) / 60;
    return {nail.x + 20 + 45 * std::sin(t * 6), nail.y + 55 * std::sin(t * 1.3)};
}

void BM_SalonPolishBrushMove(benchmark::State& state) {
    PopupNail* popup = nailReady();
    if (!popup) {
        state.SkipWithError("nail painting did not open");
        return;
    }
    engine::Director& d = engine::Director::instance();
    auto& touches = d.touchDispatcher();
    const engine::Vec2 cell = centre(*popup->bar(1)->_items[1]->_content);
    const engine::Vec2 nail = centre(*popup->_finger->_nail);
    int move = kStrokeMoves;
    for (auto _ : state) {
        if (move == kStrokeMoves) {
            state.PauseTiming();
            touches.touchEnded(kFinger, strokePoint(nail, move));
            d.stepSeconds(0.5);
            touches.touchBegan(kFinger, cell);
            d.step();
            touches.touchMoved(kFinger, nail);
            d.step();
            move = 0;
            state.ResumeTiming();
        }
        touches.touchMoved(kFinger, strokePoint(nail, move++));
        state.PauseTiming();
        d.step();
        state.ResumeTiming();
    }
    touches.touchEnded(kFinger, strokePoint(nail, move));
    d.stepSeconds(0.5);
    // How much of the nail the strokes covered (1: all of it), to show that they painted.
    const engine::RenderTexture* picture = popup->_finger->polishPicture();
    int painted = 0;
    for (int y = 0; y < picture->pixelsHigh(); ++y)
        for (int x = 0; x < picture->pixelsWide(); ++x) painted += picture->texture()->alphaAt(x + 0.5, y + 0.5) > 0;
    state.counters["painted"] = static_cast<double>(painted) / (picture->pixelsWide() * picture->pixelsHigh());
}
BENCHMARK(BM_SalonPolishBrushMove)->Unit(benchmark::kMicrosecond);

void BM_SalonFrameWhileBrushing(benchmark::State& state) {
    PopupNail* popup = nailReady();
    if (!popup) {
        state.SkipWithError("nail painting did not open");
        return;
    }
    engine::Director& d = engine::Director::instance();
    auto& touches = d.touchDispatcher();
    touches.touchBegan(kFinger, centre(*popup->bar(1)->_items[1]->_content));
    d.step();
    const engine::Vec2 nail = centre(*popup->_finger->_nail);
    touches.touchMoved(kFinger, nail);
    for (auto _ : state) d.step();
    touches.touchEnded(kFinger, nail);
    d.stepSeconds(0.5);
}
BENCHMARK(BM_SalonFrameWhileBrushing)->Unit(benchmark::kMicrosecond);

}  // namespace
