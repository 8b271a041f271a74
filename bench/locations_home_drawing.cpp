// Drawing the home as if its art shipped: stand-in pictures at working sizes (written
// into a temporary resource folder), drawn by the Cairo renderer at 1280 x 720.
//
// - a frame of the idle home, with the renderer as it is and with one band filtered as
//   before (the measure to compare with);
// - a scripted minute of play (drags across the strip, water running in the kitchen
//   sink, the basin and the bathtub, the TV on, a sleeper in the bed): every frame's
//   drawing and, separately, its step (touches, actions, updates; no drawing), with
//   median, p99 and max; the comparison renderer draws every fourth frame of it;
// - the whole strip scrolled through and back, drawn every frame: the pixels held by
//   decoded pictures and the process's resident memory at their highest;
// - two water-surface wave sheets of 300 x 60.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/bases/S_baseSink.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"
#include "locations/Packages.h"
#include "startup/Startup.h"
#include "support/Spread.h"
#include "support/StandInArt.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

using bench::Spread;

std::filesystem::path tempFolder(const char* name) {
    std::string folder = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) std::abort();
    return folder;
}

void enterHome() {
    common::SceneRouter::instance().enter("home", nlohmann::json::object(), 0);
    engine::Director::instance().stepFrames(3);
}

void leaveHome() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().stepFrames(2);
}

// Once per process: start-up on a fresh store, a first visit of the home that lists the
// pictures it misses, stand-ins for them in a temporary resource folder, and the home
// entered again with them.
void startWithStandInArt() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    const std::filesystem::path folder = tempFolder("korvel-drawing");
    locations::Packages::registerAll();
    startup::Startup::Options options;
    options.storeFile = folder / "store.sqlite";
    options.enterLocationList = false;
    if (!startup::Startup(options).run()) std::abort();
    enterHome();
    leaveHome();
    const std::filesystem::path art = folder / "res";
    support::StandInArt::write(art, engine::TextureCache::instance().missingPictures());
    engine::FileUtils::instance().setResourceRoot(art.string());
    engine::TextureCache::instance().removeAll();
    enterHome();
}

void draw(engine::CairoRenderer& renderer) {
    engine::Director& d = engine::Director::instance();
    renderer.beginFrame(d.getWinSize(), {0, 0, 0, 255});
    if (engine::Scene* s = d.getRunningScene())
        s->visit(renderer, engine::AffineTransform::identity(), engine::VisitState{});
    renderer.endFrame();
    engine::TextureCache::instance().frameDrawn();  // as the director does after a frame
}

// The renderer as it was: one band, every picture filtered.
void makeComparison(engine::CairoRenderer& renderer) {
    renderer.setBands(1);
    renderer.setExactCopies(false);
}

void BM_HomeDrawIdle(benchmark::State& state) {
    startWithStandInArt();
    engine::CairoRenderer renderer;
    if (state.range(0) == 0) makeComparison(renderer);
    draw(renderer);
    for (auto _ : state) draw(renderer);
    state.counters["bands"] = renderer.bands();
}
BENCHMARK(BM_HomeDrawIdle)->Arg(1)->Arg(0)->ArgNames({"fast"})->Unit(benchmark::kMillisecond);

common::SceneObject* firstOf(const std::string& type) {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == type && o->isRunning()) return o.get();
    return nullptr;
}

// Scrolls the strip until the object is in the middle of the screen.
void scrollToCentre(const engine::Node& node) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    for (int i = 0; i < 4; ++i) root->scrollBy(640 - node.getWorldBoundingBox().midX());
    engine::Director::instance().stepFrames(2);
}

void tapAt(engine::Vec2 p) {
    engine::Director& d = engine::Director::instance();
    d.touchDispatcher().touchBegan(1, p);
    d.step();
    d.touchDispatcher().touchEnded(1, p);
    d.step();
}

// Water in every sink, the TV on, a character asleep in the bed.
void setUpPlay() {
    for (const char* type : {"S_sink", "S_bathroom_sink", "S_bathtub"})
        if (auto* sink = dynamic_cast<common::S_baseSink*>(firstOf(type))) sink->waterFlowsOut();
    if (common::SceneObject* tv = firstOf("S_adScreen")) {
        scrollToCentre(*tv);
        const engine::Rect box = tv->getWorldBoundingBox();
        tapAt({box.maxX() - 20, box.minY() + 30});
    }
    common::SceneObject* bed = firstOf("S_roomBed");
    common::SceneObject* role = nullptr;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRole() && o->isRunning()) role = o.get();
    if (bed && role) {
        scrollToCentre(*bed);
        common::ZimoTool& zt = common::ZimoTool::instance();
        auto* r = static_cast<common::DynamicNode*>(role);
        zt.pickNode(*r);
        const engine::Vec2 over = bed->convertToWorldSpace({300, 330});
        r->setPosition(r->getParent() ? r->getParent()->convertToNodeSpace(over) : over);
        zt.dropNode(*r);
    }
    engine::Director::instance().stepSeconds(2);
}

// The touches of frame f of the scripted minute: every four seconds a one-second drag
// across the strip to the left, a second's rest, a drag back, a rest.
void touchesFor(int f) {
    engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
    const int phase = f % 240, leg = phase / 60, k = phase % 60;
    if (leg == 1 || leg == 3) return;
    const double from = leg == 0 ? 1100 : 200, to = leg == 0 ? 200 : 1100;
    const engine::Vec2 p{from + (to - from) * k / 59.0, 640};
    if (k == 0) touches.touchBegan(1, p);
    else if (k == 59) touches.touchEnded(1, p);
    else touches.touchMoved(1, p);
}

void BM_HomePlayMinute(benchmark::State& state) {
    startWithStandInArt();
    engine::CairoRenderer fast;
    engine::CairoRenderer comparison;
    makeComparison(comparison);
    std::vector<double> drawMs, compareMs, stepUs;
    double picturesMb = 0;
    for (auto _ : state) {
        leaveHome();
        enterHome();
        setUpPlay();
        engine::Director& d = engine::Director::instance();
        for (int f = 0; f < 3600; ++f) {
            touchesFor(f);
            auto t0 = Clock::now();
            d.step();
            stepUs.push_back(msSince(t0) * 1000);
            t0 = Clock::now();
            draw(fast);
            drawMs.push_back(msSince(t0));
            picturesMb = std::max(picturesMb, static_cast<double>(engine::Texture::fileBytesHeld()) / (1 << 20));
            if (f % 4 == 0) {
                t0 = Clock::now();
                draw(comparison);
                compareMs.push_back(msSince(t0));
            }
        }
        // Left while the sound service still stands: at exit, its plays would be gone
        // before the home's layers close them.
        leaveHome();
    }
    const Spread dr = Spread::of(drawMs), cmp = Spread::of(compareMs), st = Spread::of(stepUs);
    state.counters["draw_median_ms"] = dr.median;
    state.counters["draw_p99_ms"] = dr.p99;
    state.counters["draw_max_ms"] = dr.max;
    state.counters["before_median_ms"] = cmp.median;
    state.counters["before_p99_ms"] = cmp.p99;
    state.counters["speedup"] = dr.median > 0 ? cmp.median / dr.median : 0;
    state.counters["step_median_us"] = st.median;
    state.counters["step_p99_us"] = st.p99;
    state.counters["step_max_us"] = st.max;
    state.counters["pictures_peak_mb"] = picturesMb;
}
BENCHMARK(BM_HomePlayMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory of this process now, in MB (from /proc; 0 where it cannot be read).
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The strip scrolled from one end to the other and back, eight points a frame, drawn
// every frame: decoded pictures off screen go once they hold more than the cache's
// budget, so the pixels held stay near the budget and what is on screen, however far the
// child scrolls.
void BM_HomeStripDrawn(benchmark::State& state) {
    startWithStandInArt();
    engine::CairoRenderer renderer;
    double peakPictures = 0, peakResident = 0, startResident = 0;
    std::vector<double> drawMs;
    for (auto _ : state) {
        leaveHome();
        engine::TextureCache::instance().releaseUnused();
        startResident = residentMb();
        enterHome();
        common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        if (!root) break;
        for (int leg = 0; leg < 2; ++leg) {
            for (int f = 0; f < 700; ++f) {
                root->scrollBy(leg == 0 ? -8 : 8);
                engine::Director::instance().step();
                const auto t0 = Clock::now();
                draw(renderer);
                drawMs.push_back(msSince(t0));
                peakPictures = std::max(peakPictures, static_cast<double>(engine::Texture::fileBytesHeld()) / (1 << 20));
                peakResident = std::max(peakResident, residentMb());
            }
        }
        leaveHome();
    }
    const Spread dr = Spread::of(drawMs);
    state.counters["pictures_peak_mb"] = peakPictures;
    state.counters["budget_mb"] = static_cast<double>(engine::TextureCache::kPixelBudgetBytes >> 20);
    state.counters["resident_start_mb"] = startResident;
    state.counters["resident_peak_mb"] = peakResident;
    state.counters["draw_median_ms"] = dr.median;
    state.counters["draw_p99_ms"] = dr.p99;
    state.counters["draw_max_ms"] = dr.max;
}
BENCHMARK(BM_HomeStripDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two wave sheets of 300 x 60 on a 1280 x 720 frame; arg 0 draws the same frame
// without them, so the difference is what the sheets cost.
void BM_TwoWaveSheets(benchmark::State& state) {
    engine::Director::reset();
    engine::Director& d = engine::Director::instance();
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 60);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgba(cr, 0.3, 0.6, 0.9, 0.7);
    cairo_paint(cr);
    cairo_destroy(cr);
    auto texture = engine::Texture::createWithSurface("wave", sheet);
    cairo_surface_destroy(sheet);
    auto scene = engine::Scene::create();
    for (int i = 0; i < 2 && state.range(0) == 1; ++i) {
        auto wave = engine::Sprite::createWithTexture(texture);
        wave->setAnchorPoint({0.5, 0});
        wave->setPosition(400.5 + i * 10, 200 + i * 4);
        wave->setScale(1.2, 0.5 + i * 0.2);
        wave->setWave(engine::Sprite::Wave{0.05, 2, 2, 0});
        scene->addChild(wave);
    }
    d.runWithScene(scene);
    d.step();
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        d.step();
        draw(renderer);
    }
    engine::Director::reset();
}
BENCHMARK(BM_TwoWaveSheets)->Arg(1)->Arg(0)->ArgNames({"sheets"})->Unit(benchmark::kMicrosecond);

}  // namespace
