// The arcade's candy game: a frame at its busiest (the egg bursting with its candies,
// halos and particles while candies launched from the planet are still in flight), and
// a whole game played by a scripted swipe pattern, after which nothing of the game may
// be left in the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Egg.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/PopupSweet.h"
#include "zk/screen/V.h"

namespace {

using korvel_mall::gamingshop::S_sweet_machine;
using korvel_mall::gamingshop::sweet::Egg;
using korvel_mall::gamingshop::sweet::MainStar;
using korvel_mall::gamingshop::sweet::PopupSweet;

const char* const kScene = "gamingshop";

void step(double seconds) { engine::Director::instance().stepSeconds(seconds); }

// No scene is left running when the program ends.
void leaveArcade() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// The arcade entered and running, with its sweet machine free.
S_sweet_machine* arcadeMachine() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (!s || s->getName() != kScene) {
        common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
        step(3);
    }
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* m = dynamic_cast<S_sweet_machine*>(o.get()); m && m->isRunning()) return m;
    return nullptr;
}

// A tap on the free machine, the coin and the opening: the open game.
std::shared_ptr<PopupSweet> openGame(S_sweet_machine& machine) {
    while (machine.isBusy()) step(0.5);
    machine.clickSlotCoin();
    step(common::S_slot_machine::kCoinDropTime + 2 * S_sweet_machine::kOpenDelay + 0.1);
    return std::dynamic_pointer_cast<PopupSweet>(machine._popup.lock());
}

// Nodes of the candy game anywhere in the scene: its pieces and every emitter.
int gameNodes(const engine::Node& node) {
    int n = 0;
    const std::string type = node.typeName();
    if (type == "PopupSweet" || type == "Sweet" || type == "Egg" || type == "LineNode1" || type == "MainStar" ||
        dynamic_cast<const engine::ParticleSystem*>(&node))
        ++n;
    for (const auto& c : node.getChildren()) n += gameNodes(*c);
    return n;
}

// One swipe across the egg, if it is there.
void swipeEgg(PopupSweet& game) {
    if (!game._egg) return;
    const engine::Vec2 mid = game._egg->getPosition();
    game.swipe(mid - engine::Vec2{200, 0}, mid + engine::Vec2{200, 0});
    game.swipe(mid + engine::Vec2{300, 0}, mid + engine::Vec2{400, 0});
}

// The frames right after the egg's candies burst out (13 frames of its burst in), with
// the planet still launching candies: the egg is made while the countdown runs.
void BM_SweetGameBusiestFrame(benchmark::State& state) {
    S_sweet_machine* machine = arcadeMachine();
    auto game = machine ? openGame(*machine) : nullptr;
    if (!game) {
        state.SkipWithError("the sweet machine opened no game");
        return;
    }
    step(MainStar::kEnterTime + 2);
    game->loadEgg();
    step(Egg::kFormTime + 0.2);
    for (int i = 0; i < 9; ++i) {
        swipeEgg(*game);
        step(0.25);
    }
    step(Egg::kPointsAt - 0.25 + 1.0 / 60);
    state.counters["game_nodes"] = gameNodes(*engine::Director::instance().getRunningScene());
    state.counters["candies_in_flight"] = static_cast<double>(game->_sweet.size());
    for (auto _ : state) engine::Director::instance().step();
    game->onCloseButton();
    step(S_sweet_machine::kShowTime + 3);
    leaveArcade();
}
BENCHMARK(BM_SweetGameBusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(30);

// A whole game of 90 s: a swipe back and forth across the screen's middle every frame;
// the game normally ends by itself (the egg bursts under the swipes and the planet leaves).
// Reports the game's nodes left in the scene once the popup and the end show are over.
void BM_SweetGameWhole90s(benchmark::State& state) {
    S_sweet_machine* machine = arcadeMachine();
    if (!machine) {
        state.SkipWithError("the arcade has no sweet machine");
        return;
    }
    step(S_sweet_machine::kShowTime + 3);
    const int before = gameNodes(*engine::Director::instance().getRunningScene());
    int left = 0;
    int score = 0;
    bool endedByItself = false;
    int eggSwipes = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        auto game = openGame(*machine);
        if (!game) {
            state.SkipWithError("the sweet machine opened no game");
            return;
        }
        const double frame = 1.0 / 60;
        const double w = zk::V::w(), h = zk::V::h();
        for (int f = 0; f < 90 * 60; ++f) {
            if (game->isOpen()) {
                const double t = f * frame;
                const double x = w / 2 + std::sin(t * 3) * w * 0.45;
                const double y = h / 2 + std::cos(t * 2) * h * 0.35;
                const double x2 = w / 2 + std::sin((t + frame) * 3) * w * 0.45;
                const double y2 = h / 2 + std::cos((t + frame) * 2) * h * 0.35;
                game->swipe({x, y}, {x2, y2});
            }
            engine::Director::instance().step();
            if (game->isOpen()) gameSeconds = (f + 1) * frame;
        }
        // Time candies can make a game outlast the pattern: the back key ends it then.
        endedByItself = !game->isOpen();
        eggSwipes = game->_egg ? game->_egg->_touchCount : -1;
        if (game->isOpen()) game->onCloseButton();
        step(0.5);
        score = machine->_score.value_or(-1);
        step(S_sweet_machine::kShowTime + 3);
        left = gameNodes(*engine::Director::instance().getRunningScene()) - before;
    }
    state.counters["score"] = score;
    state.counters["left_behind"] = left;
    state.counters["ended_by_itself"] = endedByItself ? 1 : 0;
    state.counters["egg_swipes"] = eggSwipes;
    state.counters["game_seconds"] = gameSeconds;
    leaveArcade();
    if (left > 0) state.SkipWithError("the game left nodes behind");
}
BENCHMARK(BM_SweetGameWhole90s)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
