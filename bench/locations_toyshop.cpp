// The toy shop through the host, on a store file: one frame while a finger strokes
// across the ball pit, with new balls hopping at every move, and the same screen drawn
// by the Cairo renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchStart.h"
#include "common/layers/WorldRoot.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"

namespace {

using korvel_mall::toyshop::S_oceanUnder;

const char* const kScene = "toyshop";

S_oceanUnder* pit() {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* p = dynamic_cast<S_oceanUnder*>(o.get()); p && p->isRunning()) return p;
    return nullptr;
}

// The toy shop entered, scrolled so that the ball pit is on screen.
S_oceanUnder* shopWithPitOnScreen() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (!s || s->getName() != kScene) {
        common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
        engine::Director::instance().stepSeconds(1);
    }
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (root) root->setPositionX(-2900 * root->getScaleX());
    engine::Director::instance().step();
    return pit();
}

// A finger moving across the pit: two sweeps, over lines 1-3 and 4-6, three columns a
// move, twenty moves for all 180 balls.
class Stroke {
public:
    explicit Stroke(S_oceanUnder& pit) : _pit(pit) {}
    // One move of the finger; true when it set new balls hopping.
    bool move() {
        const int line = _n < 10 ? 2 : 5;
        const int k = 2 + 3 * (_n % 10);
        _n = (_n + 1) % 20;
        const engine::Vec2 local{29.0 * k + 60 - 8.0 * line + 14, 32.0 * line + 25 + 16};
        const engine::Vec2 screen = _pit.convertToWorldSpace(local);
        int before = hopping();
        _pit.onTouchMoved2(screen.x, screen.y, {});
        return hopping() > before;
    }
    int hopping() const {
        int n = 0;
        for (int i = 1; i <= S_oceanUnder::kLines; ++i)
            for (int j = 1; j <= S_oceanUnder::kPerLine; ++j) n += _pit.ball(i, j)._isJumping ? 1 : 0;
        return n;
    }

private:
    S_oceanUnder& _pit;
    int _n = 0;
};

void BM_ToyshopFrameWhileStrokingThePit(benchmark::State& state) {
    S_oceanUnder* p = shopWithPitOnScreen();
    if (!p) {
        state.SkipWithError("the toy shop has no ball pit");
        return;
    }
    Stroke stroke(*p);
    std::size_t moves = 0, hopMoves = 0, hoppingBalls = 0;
    for (auto _ : state) {
        hopMoves += stroke.move() ? 1 : 0;
        engine::Director::instance().step();
        ++moves;
        hoppingBalls += static_cast<std::size_t>(stroke.hopping());
    }
    p->onTouchEnded2(0, 0, {});
    state.counters["new_hops_per_move"] = moves ? static_cast<double>(hopMoves) / static_cast<double>(moves) : 0;
    state.counters["hopping_balls"] = moves ? static_cast<double>(hoppingBalls) / static_cast<double>(moves) : 0;
}
BENCHMARK(BM_ToyshopFrameWhileStrokingThePit)->Unit(benchmark::kMicrosecond);

void BM_ToyshopStrokedPitDrawnByCairo(benchmark::State& state) {
    S_oceanUnder* p = shopWithPitOnScreen();
    if (!p) {
        state.SkipWithError("the toy shop has no ball pit");
        return;
    }
    Stroke stroke(*p);
    engine::CairoRenderer renderer;
    for (auto _ : state) {
        stroke.move();
        engine::Director::instance().step();
        bench::drawRunningScene(renderer);
    }
    p->onTouchEnded2(0, 0, {});
}
BENCHMARK(BM_ToyshopStrokedPitDrawnByCairo)->Unit(benchmark::kMillisecond);

}  // namespace
