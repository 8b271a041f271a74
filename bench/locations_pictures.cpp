// Pictures on disk, decoded ahead: every location entered, the home and park strips
// scrolled, and rounds of every location, each drawn by the Cairo renderer as
// `korvel play` draws (decoding ahead on the picture loader's workers), once with
// stand-in art at working sizes and once with placeholder boxes (no art), side by side.
//
// Arg 1: stand-in art, decoded ahead; arg 0: placeholder boxes; arg 2: stand-in art
// decoded by the frame that first draws it (the renderer as it was before decoding ahead),
// the figure to compare with.
//
// - entering each location to its first drawn frame, wall time: on a first visit (no
//   picture read yet) and the median of later visits (with the main thread's processor
//   time for them); the longest frame in the second after entering;
// - the whole strip of the home and of the park scrolled at 8 points a frame (a child's
//   quick swipe, 480 points a second) to its end and back, every frame stepped and drawn:
//   median, p99 and longest frame;
// - the resident memory of this process at its highest after one round of every
//   location and after ten (each location played for a second, drawn).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/layers/WorldRoot.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/TextureCache.h"
#include "support/BenchStart.h"
#include "support/Spread.h"
#include "support/StandInFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

using bench::Spread;

struct Location {
    const char* name;
    const char* scene;
    int floor;  // the hub's floor (nowIndex), 0 elsewhere
};
const Location kLocations[] = {
    {"home", "home", 0},         {"garage", "Garage", 0},         {"restaurant", "restaurant", 0},
    {"supermarket", "supermarket", 0}, {"toyshop", "toyshop", 0}, {"beautyroom", "beautyroom", 0},
    {"arcade", "gamingshop", 0}, {"nursery", "Nursery", 0},        {"park", "Park", 0},
    {"diyroom", "diyroom", 0},   {"hub B1", "select", 1},          {"hub 1F", "select", 2},
    {"hub 2F", "select", 3},     {"hub 3F", "select", 4},
};

nlohmann::json paramsOf(const Location& l) {
    return l.floor ? nlohmann::json{{"nowIndex", l.floor}} : nlohmann::json::object();
}

void leave() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().stepFrames(2);
}

// The main thread's own processor time so far, in ms: on a busy machine the wall time
// also holds the waits for a core, which this leaves out.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Enters the location; the wall time from asking to enter to the end of its first drawn
// frame, in ms, and in cpuMs the main thread's processor time for it.
double enter(const Location& l, double* cpuMs = nullptr) {
    engine::Director& d = engine::Director::instance();
    const engine::Scene* before = d.getRunningScene();
    const auto t0 = Clock::now();
    const double c0 = threadCpuMs();
    common::SceneRouter::instance().enter(l.scene, paramsOf(l), 0);
    for (int i = 0; i < 4 && d.getRunningScene() == before; ++i) d.step();
    if (cpuMs) *cpuMs = threadCpuMs() - c0;
    return msSince(t0);
}

// Steps and draws the frames; the longest, in ms, and in cpuMs the main thread's
// processor time for that frame.
double longestOf(int frames, double* cpuMs = nullptr) {
    double longest = 0;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        const double c0 = threadCpuMs();
        engine::Director::instance().step();
        const double ms = msSince(t0);
        if (ms > longest) {
            longest = ms;
            if (cpuMs) *cpuMs = threadCpuMs() - c0;
        }
    }
    return longest;
}

// The resource folders: the build's own (no picture: placeholder boxes) and one with a
// stand-in for every picture the locations ask for.
struct Folders {
    std::string bare;
    std::string art;  // a temporary folder, removed at exit
    int pictures = 0;

    ~Folders() {
        std::error_code ec;
        if (!art.empty()) std::filesystem::remove_all(art, ec);
    }
};

void useRenderer(bool ahead) {
    auto renderer = std::make_unique<engine::CairoRenderer>();
    renderer->setDecodeAhead(ahead);
    engine::Director::instance().setRenderer(std::move(renderer));
}

const char* modeName(std::int64_t mode) { return mode == 1 ? "art" : mode == 0 ? "boxes" : "art, decoded as drawn"; }

// The folder and renderer of a benchmark's mode (its argument).
void useMode(std::int64_t mode);

void useFolder(const std::string& root) {
    engine::PictureLoader::instance().waitIdle();
    engine::FileUtils::instance().setResourceRoot(root);
    engine::MissingFileMemo::instance().clear();
    engine::TextureCache::instance().removeAll();
}

const Folders& folders() {
    static Folders f;
    if (!f.art.empty()) return f;
    bench::startOnce();
    useRenderer(true);
    engine::Director::instance().setWinSize({1280, 720});
    f.bare = engine::FileUtils::instance().resourceRoot();
    std::vector<bench::Visit> visits;
    for (const Location& l : kLocations) visits.push_back({l.scene, paramsOf(l)});
    std::string folder = (std::filesystem::temp_directory_path() / "korvel-pictures-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    f.pictures = bench::writeStandInFolder(folder, visits);
    if (f.pictures < 0) std::abort();
    f.art = folder;
    return f;
}

void useMode(std::int64_t mode) {
    const Folders& f = folders();
    useRenderer(mode != 2);
    useFolder(mode == 0 ? f.bare : f.art);
}

void BM_EnterEachLocation(benchmark::State& state) {
    const Folders& f = folders();
    const std::int64_t mode = state.range(0);
    double worstFirst = 0, worstLater = 0, worstSecond = 0;
    for (auto _ : state) {
        for (const Location& l : kLocations) {
            useMode(mode);
            leave();
            const double first = enter(l);
            double secondCpu = 0;
            double second = longestOf(60, &secondCpu);
            leave();
            engine::PictureLoader::instance().waitIdle();
            std::vector<double> later, laterCpu;
            for (int i = 0; i < 5; ++i) {
                double cpu = 0;
                later.push_back(enter(l, &cpu));
                laterCpu.push_back(cpu);
                double frameCpu = 0;
                if (const double frame = longestOf(60, &frameCpu); frame > second) {
                    second = frame;
                    secondCpu = frameCpu;
                }
                leave();
                engine::PictureLoader::instance().waitIdle();
            }
            const double laterMs = Spread::of(later).median;
            std::printf("[enter] %-12s %s: first %6.2f ms, later %6.2f ms (main thread %5.2f ms), longest frame in a "
                        "second after entering %6.2f ms (main thread %5.2f ms)\n",
                        l.name, modeName(mode), first, laterMs, Spread::of(laterCpu).median, second, secondCpu);
            worstFirst = std::max(worstFirst, first);
            worstLater = std::max(worstLater, laterMs);
            worstSecond = std::max(worstSecond, second);
        }
    }
    state.counters["pictures"] = mode == 0 ? 0 : f.pictures;
    state.counters["worst_first_ms"] = worstFirst;
    state.counters["worst_later_ms"] = worstLater;
    state.counters["worst_frame_after_ms"] = worstSecond;
}
BENCHMARK(BM_EnterEachLocation)->Arg(1)->Arg(0)->Arg(2)->ArgNames({"art"})->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole strip scrolled to its far end and back, every frame stepped and drawn.
void scrollStrip(benchmark::State& state, const Location& l) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        useMode(state.range(0));
        leave();
        enter(l);
        longestOf(60);
        common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        if (!root) break;
        for (double step : {-8.0, 8.0}) {
            for (int guard = 0; guard < 2000; ++guard) {
                const double x = root->getPosition().x;
                root->scrollBy(step);
                if (root->getPosition().x == x) break;
                const auto t0 = Clock::now();
                engine::Director::instance().step();
                frameMs.push_back(msSince(t0));
            }
        }
        leave();
    }
    const Spread s = Spread::of(frameMs);
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["median_ms"] = s.median;
    state.counters["p99_ms"] = s.p99;
    state.counters["max_ms"] = s.max;
}
void BM_HomeStripScrolled(benchmark::State& state) { scrollStrip(state, kLocations[0]); }
void BM_ParkStripScrolled(benchmark::State& state) { scrollStrip(state, kLocations[8]); }
BENCHMARK(BM_HomeStripScrolled)->Arg(1)->Arg(0)->Arg(2)->ArgNames({"art"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParkStripScrolled)->Arg(1)->Arg(0)->Arg(2)->ArgNames({"art"})->Iterations(1)->Unit(benchmark::kMillisecond);

// This process's resident memory at its highest so far, in MB (VmHWM).
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// Starts the count of peakResidentMb again from what the process holds now.
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Ten rounds of every location, each played (stepped and drawn) for a second. The peak is
// counted from the start of each mode's rounds, so the three columns of one run are each
// their own (what the modes before left in the process's heap is in them).
void BM_RoundsOfEveryLocation(benchmark::State& state) {
    double afterOne = 0, afterTen = 0;
    for (auto _ : state) {
        useMode(state.range(0));
        leave();
        resetPeak();
        for (int round = 0; round < 10; ++round) {
            for (const Location& l : kLocations) {
                leave();
                enter(l);
                longestOf(60);
            }
            if (round == 0) afterOne = peakResidentMb();
        }
        afterTen = peakResidentMb();
        leave();
    }
    state.counters["peak_after_one_mb"] = afterOne;
    state.counters["peak_after_ten_mb"] = afterTen;
}
BENCHMARK(BM_RoundsOfEveryLocation)->Arg(1)->Arg(0)->Arg(2)->ArgNames({"art"})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
