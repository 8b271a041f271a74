// The arcade through the host, on a store file: entering it from its saved layout (build,
// restore, first frame), one frame with everything in it running, storing its layout,
// and, as the baseline of the same run, parsing that layout's JSON text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "locations/Packages.h"
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"
#include "locations/korvel_mall/app/gamingshop/node/S_basketball_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_prizewheel.h"
#include "startup/Startup.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

const std::string kLayoutKey = "6";
const char* const kScene = "gamingshop";

void enterArcade() {
    common::SceneRouter::instance().enter(kScene, nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

void leaveArcade() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// The arcade entered and played in for a few seconds, so that everything in it runs.
void arcadeRunning() {
    bench::startOnce();
    engine::Scene* s = engine::Director::instance().getRunningScene();
    if (s && s->getName() == kScene) return;
    enterArcade();
    leaveArcade();
    enterArcade();
    engine::Director::instance().stepSeconds(3);
}

std::string storedLayoutText() {
    arcadeRunning();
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

void BM_EnterArcadeFromSavedLayout(benchmark::State& state) {
    arcadeRunning();
    for (auto _ : state) {
        state.PauseTiming();
        leaveArcade();
        state.ResumeTiming();
        enterArcade();
    }
    state.counters["objects"] = static_cast<double>(common::ZimoTool::instance().builtObjects().size());
    engine::Director::instance().stepSeconds(3);
}
BENCHMARK(BM_EnterArcadeFromSavedLayout)->Unit(benchmark::kMillisecond);

void BM_ArcadeFrame(benchmark::State& state) {
    arcadeRunning();
    for (auto _ : state) engine::Director::instance().step();
}
BENCHMARK(BM_ArcadeFrame)->Unit(benchmark::kMicrosecond);

// An item carried over the middle of the screen and let go there, where a piece or the
// floor takes it; the store write it asks for waits for the frame's flush.
// One frame with 20 coins riding the belt, each storing its record on every step; the
// riders that reached the end are put back at its start between frames. Reports the
// store writes per frame.
void BM_ArcadeFrameWith20Riders(benchmark::State& state) {
    using korvel_mall::gamingshop::S_automatic_road;
    arcadeRunning();
    common::ZimoTool& zt = common::ZimoTool::instance();
    S_automatic_road* belt = nullptr;
    for (const auto& o : zt.builtObjects())
        if ((belt = dynamic_cast<S_automatic_road*>(o.get())) && o->isRunning()) break;
    if (!belt) {
        state.SkipWithError("the arcade has no belt");
        return;
    }
    std::vector<std::shared_ptr<common::DynamicNode>> riders;
    for (int i = 0; i < 20; ++i) {
        auto rec = common::Record::make("D_coin", {{"tag", 1}, {"position", {0, 0}}});
        riders.push_back(std::static_pointer_cast<common::DynamicNode>(zt.loadUI(rec, zt.rootNode())));
    }
    auto restart = [&](common::DynamicNode& n, int i) {
        const double x = 40 + 12.0 * i;
        const auto edge = S_automatic_road::topPosList()[*S_automatic_road::edgeIndex(x)];
        n.setPosition(n.getParent()->convertToNodeSpace(belt->convertToWorldSpace({x, edge.y - 10})));
        belt->staticJudgeNode(n, false);
    };
    for (int i = 0; i < 20; ++i) restart(*riders[static_cast<std::size_t>(i)], i);
    engine::Director::instance().stepSeconds(0.3);
    const std::size_t writes = common::SavedLayouts::instance().writeCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        if (belt->_beltNode.size() < riders.size()) {
            state.PauseTiming();
            for (int i = 0; i < 20; ++i)
                if (!belt->isRiding(*riders[static_cast<std::size_t>(i)])) restart(*riders[static_cast<std::size_t>(i)], i);
            state.ResumeTiming();
        }
        engine::Director::instance().step();
        ++frames;
    }
    state.counters["riders"] = static_cast<double>(belt->_beltNode.size());
    state.counters["plays"] = static_cast<double>(zk::sound().playingCount());
    state.counters["events"] = static_cast<double>(zk::sound().events().size());
    state.counters["writes_per_frame"] =
        static_cast<double>(common::SavedLayouts::instance().writeCount() - writes) / static_cast<double>(frames);
}
BENCHMARK(BM_ArcadeFrameWith20Riders)->Unit(benchmark::kMicrosecond);

// One frame with the three coin games running at once: a basketball game with balls in
// flight, a mole game with moles up and the prize wheel spinning with its 18 tumbling
// balls. Each game is restarted between frames when it is over.
void BM_ArcadeFrameWithThreeGames(benchmark::State& state) {
    using namespace korvel_mall::gamingshop;
    arcadeRunning();
    S_basketball_machine* basket = nullptr;
    S_mole_attack_machine* mole = nullptr;
    S_prizewheel* wheel = nullptr;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        if (!o->isRunning()) continue;
        if (auto* b = dynamic_cast<S_basketball_machine*>(o.get())) basket = b;
        if (auto* m = dynamic_cast<S_mole_attack_machine*>(o.get())) mole = m;
        if (auto* w = dynamic_cast<S_prizewheel*>(o.get())) wheel = w;
    }
    if (!basket || !mole || !wheel) {
        state.SkipWithError("the arcade lacks a coin game");
        return;
    }
    auto keepGoing = [&] {
        if (basket->clickSlotCoin() || mole->clickSlotCoin()) engine::Director::instance().stepSeconds(0.6);
        if (wheel->clickSlotCoin()) engine::Director::instance().stepSeconds(0.7);
        // Balls in the air: the resting ones are thrown from the tray towards the net.
        for (const auto& ball : basket->_ball)
            if (ball->_isStatic && ball->_canTouch) {
                basket->_startPoint = basket->convertToWorldSpace({150, 130});
                basket->_endPoint = basket->convertToWorldSpace({150, 200});
                ball->_isStatic = false;
                basket->isNeedThrowBall(ball);
            }
        mole->_curStayTime = 5;
        for (int hole = 1; hole <= 5; ++hole) mole->loadMole(hole);
    };
    keepGoing();
    engine::Director::instance().stepSeconds(0.3);
    for (auto _ : state) {
        state.PauseTiming();
        keepGoing();
        state.ResumeTiming();
        engine::Director::instance().step();
    }
}
BENCHMARK(BM_ArcadeFrameWithThreeGames)->Unit(benchmark::kMicrosecond);

template <class T>
T* arcadePiece() {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* p = dynamic_cast<T*>(o.get()); p && o->isRunning()) return p;
    return nullptr;
}

// The racing game mid-race: its road of about four rows with their obstacles grows and
// is tested against the bike. Stones are locked out so that the race never ends. Times
// the whole arcade's frame; BM_RacingStep times the game's own step alone.
korvel_mall::gamingshop::moto::Screen* racing() {
    using korvel_mall::gamingshop::S_moto_machine;
    arcadeRunning();
    auto* machine = arcadePiece<S_moto_machine>();
    if (!machine) return nullptr;
    if (!machine->_isRunning) {
        machine->running();
        engine::Director::instance().stepSeconds(korvel_mall::gamingshop::moto::Screen::kRaceDelay + 4);
    }
    machine->_screen->_stoneLock = true;
    return machine->_screen.get();
}

void BM_ArcadeFrameMidRace(benchmark::State& state) {
    auto* screen = racing();
    if (!screen) {
        state.SkipWithError("the arcade has no racing machine");
        return;
    }
    for (auto _ : state) {
        screen->_stoneLock = true;
        engine::Director::instance().step();
    }
    state.counters["rows"] = static_cast<double>(screen->_block.size());
    state.counters["obstacles"] = static_cast<double>(screen->_detectNode.size());
}
BENCHMARK(BM_ArcadeFrameMidRace)->Unit(benchmark::kMicrosecond);

void BM_RacingStep(benchmark::State& state) {
    auto* screen = racing();
    if (!screen) {
        state.SkipWithError("the arcade has no racing machine");
        return;
    }
    for (auto _ : state) {
        screen->_stoneLock = true;
        screen->step();
    }
    state.counters["rows"] = static_cast<double>(screen->_block.size());
}
BENCHMARK(BM_RacingStep)->Unit(benchmark::kMicrosecond);

// The VR show at its busiest (a second of bursts under way): one frame of the whole
// arcade. Before timing, a minute of the show is played and its largest number of live
// pictures reported (max_pictures).
void BM_ArcadeFrameWithVRShow(benchmark::State& state) {
    using korvel_mall::gamingshop::S_VR_chair;
    arcadeRunning();
    auto* chair = arcadePiece<S_VR_chair>();
    if (!chair) {
        state.SkipWithError("the arcade has no VR chair");
        return;
    }
    common::ZimoTool& zt = common::ZimoTool::instance();
    if (chair->_status == 0) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"position", {0, 0}}});
        auto role = std::dynamic_pointer_cast<common::DynamicNode>(zt.loadUI(rec, zt.rootNode()));
        role->setPosition(role->getParent()->convertToNodeSpace(chair->convertToWorldSpace({70, 10})));
        chair->staticJudgeNode(*role);
    }
    auto pictures = [&] {
        std::size_t n = 0;
        std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
            ++n;
            for (const auto& c : node.getChildren()) count(*c);
        };
        if (chair->_lightParent) count(*chair->_lightParent);
        return n;
    };
    std::size_t most = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine::Director::instance().step();
        most = std::max(most, pictures());
    }
    for (auto _ : state) engine::Director::instance().step();
    state.counters["max_pictures"] = static_cast<double>(most);
    state.counters["pictures"] = static_cast<double>(pictures());
}
BENCHMARK(BM_ArcadeFrameWithVRShow)->Unit(benchmark::kMicrosecond);

void BM_StoreArcadeLayout(benchmark::State& state) {
    arcadeRunning();
    for (auto _ : state) common::SavedLayouts::instance().store(kLayoutKey);
}
BENCHMARK(BM_StoreArcadeLayout)->Unit(benchmark::kMillisecond);

}  // namespace
