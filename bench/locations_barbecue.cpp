// The sky garden's barbecue popup through the host: one frame of the popup in full play
// (nine foods browning and bubbling, both sauce layers up, 40 chilli flakes on a food, the
// skewers quivering, the smoke and oil particles) on the null renderer, and closing it with
// three filled skewers, which writes three pictures and makes three skewer items.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchStart.h"
#include "common/scenes/SceneRouter.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/machine/Barbecue.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/machine/ItemSeasoner.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"
#include "locations/korvel_mall/app/select/popup/ScrollViewBarbecue.h"
#include "zk/core/Class.h"

namespace {

using korvel_mall::Barbecue;
using korvel_mall::PopupBarbecue;

korvel_mall::S_barbecue_booth* booth() {
    korvel_mall::Main* m = korvel_mall::Main::current();
    return m ? dynamic_cast<korvel_mall::S_barbecue_booth*>(m->_barbecueMachine.lock().get()) : nullptr;
}

PopupBarbecue* popup() {
    korvel_mall::Main* m = korvel_mall::Main::current();
    return m ? dynamic_cast<PopupBarbecue*>(m->_popup.lock().get()) : nullptr;
}

// The sky garden running, the booth's popup open with its bars in.
PopupBarbecue* openPopup() {
    bench::startOnce();
    engine::Director& d = engine::Director::instance();
    korvel_mall::Main* m = korvel_mall::Main::current();
    if (!m || !m->isRunning() || m->_nowIndex != 4) {
        common::SceneRouter::instance().enter("select", {{"nowIndex", 4}}, 0);
        d.stepSeconds(0.2);
    }
    if (PopupBarbecue* open = popup()) return open;
    korvel_mall::S_barbecue_booth* b = booth();
    if (!b) return nullptr;
    b->onTouchBegan2(0, 0, engine::TouchEvent{});
    d.stepSeconds(1.5);
    return popup();
}

Barbecue* putFood(PopupBarbecue& p, int id, int stick) {
    auto food = zk::create<Barbecue>({{"id", id}, {"imgNum", Barbecue::frameCount(id)}});
    food->setPopup(p);
    auto& s = *p._stickList[static_cast<std::size_t>(stick)];
    p.addChild(food, 999);
    food->setPosition(p.convertToNodeSpace(s.convertToWorldSpace({s.getContentSize().width / 2, 0})));
    food->addMoveNodeToStick(s);
    return food.get();
}

void closeAndWait() {
    if (PopupBarbecue* p = popup()) p->onCloseButton();
    engine::Director::instance().stepSeconds(2.5);
}

void BM_BarbecuePopupFrame(benchmark::State& state) {
    closeAndWait();
    PopupBarbecue* p = openPopup();
    if (!p) {
        state.SkipWithError("no barbecue popup");
        return;
    }
    engine::Director& d = engine::Director::instance();
    Barbecue* first = nullptr;
    for (int i = 0; i < 9; ++i) {
        Barbecue* food = putFood(*p, 1 + i % 8, i / 3);
        if (!first) first = food;
    }
    d.stepSeconds(1);
    for (Barbecue* f : {first})
        for (int i = 0; i < 4; ++i) {
            f->addJam(1);
            f->addJam(2);
        }
    auto* chilli = dynamic_cast<korvel_mall::ItemSeasoner*>(p->_seasonBar->_items[1].get());
    for (int i = 0; i < 40 && chilli; ++i) chilli->foodTest(first->convertToWorldSpace({13, 12}));
    d.stepSeconds(1.2);
    for (auto _ : state) d.step();
    state.counters["foods"] = p->_currentFoodNum;
    closeAndWait();
}
BENCHMARK(BM_BarbecuePopupFrame)->Unit(benchmark::kMicrosecond);

// The pictures go to a folder of their own under TMPDIR, removed at the end; each file is
// synced to its disk before it is renamed into place (see the picture benchmarks).
void BM_BarbecueCloseThreeSkewers(benchmark::State& state) {
    bench::startOnce();
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no picture folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    const std::string before = engine::FileUtils::instance().writablePath();
    engine::FileUtils::instance().setWritablePath(folder.string());
    std::size_t pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closeAndWait();
        PopupBarbecue* p = openPopup();
        if (!p) {
            state.SkipWithError("no barbecue popup");
            return;
        }
        for (int s = 0; s < 3; ++s) putFood(*p, 1 + s, s);
        engine::Director::instance().stepSeconds(1);
        state.ResumeTiming();
        p->onCloseButton();
        engine::Director::instance().stepSeconds(2.0 / 60);
        state.PauseTiming();
        pictures += p->_photoIdList.size();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(pictures) / static_cast<double>(state.iterations());
    closeAndWait();
    engine::FileUtils::instance().setWritablePath(before);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BarbecueCloseThreeSkewers)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
