// One frame with a popup of three tab bars open (14, 6 and 10 cells, four in view), over
// an empty location; the null renderer, so drawing is not included. Target: 0.2 ms a
// frame. A second case moves a drag copy of a cell every frame.
#include <benchmark/benchmark.h>

#include "common/layers/BaseMainLayer.h"
#include "common/popups/BaseItem.h"
#include "common/popups/BasePopup.h"
#include "common/popups/BaseScrollview.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/BaseScene.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "zk/store/Store.h"

namespace {

class BenchMain : public common::BaseMainLayer {
public:
    void ctor(const nlohmann::json& p) override {
        common::BaseMainLayer::ctor(p);
        _sceneId = 89;
    }
    // Supplies no layout table of its own, unlike a location with pieces, so the popup makes up
    // the load that this bench adds.
    void onRender() override {
        common::BaseMainLayer::onRender();
        makeWorldRoot(3000);
        initData();
        loadUI();
    }
};

class BenchScene : public common::BaseScene {
public:
    BenchScene() : common::BaseScene("bench") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<BenchMain>();
        return common::BaseScene::createLayer(name);
    }
};

// Three tab bars side by side on a 900 x 500 frame, each answering its handler.
class ThreeBarPopup : public common::BasePopup {
public:
    void loadDisplay() override {
        common::BasePopup::loadDisplay();
        // Sets the space that onRender places things in: the tabs at y 470 still fall within the
        // height of 500.
        _frame->setContentSize({900, 500});
    }
    void onRender() override {
        common::BasePopup::onRender();
        loadButton();
        // Bar ids start at 1, so the lookup uses barId - 1: bar 1 has 14 cells, bar 3 has 10, and
        // all three together 30.
        const int cells[] = {14, 6, 10};
        for (int barId = 1; barId <= 3; ++barId) {
            std::vector<std::shared_ptr<common::BaseItem>> items;
            // Item ids restart at 1 in each bar, so an id names a cell only together with its
            // barId.
            for (int i = 1; i <= cells[barId - 1]; ++i)
                items.push_back(common::BaseItem::create(
                    {{"imgName", "bench/grid.png"}, {"image", "bench/sticker.png"}, {"id", i}, {"barId", barId}},
                    *this));
            // The vector is given away here; the next turn of the loop declares a new one.
            auto bar = common::BaseScrollview::create(
                {{"imgName", "bench/bar.png"}, {"contentSize", {130, 400}}, {"showNum", 4}}, std::move(items));
            // Bars are 130 wide and 150 apart, at x 100, 250 and 400, which leaves 20 between
            // them.
            bar->setPosition(100 + 150 * (barId - 1), 250);
            _frame->addChild(bar, 5);
            // The bar, its tab and its handlers are registered under the same barId, which ties
            // them together; the drag benchmark later fetches bar 1 by it.
            addBar(barId, bar);
            addTab("bench/tab.png", barId, {100 + 150.0 * (barId - 1), 470});
            // The handlers do no work, so they add next to nothing to a measured frame.
            answerUiEvent(barId, {.tap = [](int) {}, .dropCopy = [](int, engine::Node&) { return false; }});
        }
        // Set last, once every bar, tab and handler is in place.
        _canTouch = true;
    }
};

int countNodes(const engine::Node& n) {
    // Starts at 1 for the node itself, so a leaf gives 1 and a parent of two leaves gives 3.
    int count = 1;
    for (const auto& c : n.getChildren()) count += countNodes(*c);
    return count;
}

// Starts each benchmark from a fresh director and location with the popup open. The steps are
// ordered: the location must be running before mainLayer is asked for, and the popup is added to
// that layer before it enters.
std::shared_ptr<ThreeBarPopup> openPopup() {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    common::SceneRouter::instance().setOpener([](const std::string&, const nlohmann::json& params) -> engine::ScenePtr {
        return zk::create<BenchScene>(params);
    });
    engine::Director::reset();
    zk::ST().close();
    common::SavedLayouts::instance().clearMemory();
    common::SceneRouter::instance().enter("bench", nlohmann::json::object());
    engine::Director::instance().stepFrames(3);
    auto popup = zk::create<ThreeBarPopup>({{"frameName", "bench/frame.png"}});
    common::ZimoTool::instance().mainLayer()->addChild(popup, 50);
    popup->enter();
    // Lets half a second of game time pass, so the first frames after enter are not timed.
    engine::Director::instance().stepSeconds(0.5);
    return popup;
}

void BM_FrameWithPopupOfThreeBars(benchmark::State& state) {
    auto popup = openPopup();
    for (auto _ : state) engine::Director::instance().step();
    // Counted after the loop, so walking the tree is not timed.
    state.counters["nodes"] = countNodes(*popup);
}
BENCHMARK(BM_FrameWithPopupOfThreeBars)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPopupWhileACopyIsDragged(benchmark::State& state) {
    auto popup = openPopup();
    auto& touches = engine::Director::instance().touchDispatcher();
    // Taken once, before the touch begins, as the start of the drag.
    const engine::Vec2 cell = popup->bar(1)->_items.front()->getWorldBoundingBox().center();
    touches.touchBegan(1, cell);
    engine::Director::instance().step();
    double x = cell.x;
    for (auto _ : state) {
        // Moves 7 to the right each frame, so no two frames in a row have the same position. Past
        // 1200 it jumps back to 20 right of the start: 1198 goes to 1205, then to cell.x + 20.
        x = x > 1200 ? cell.x + 20 : x + 7;
        touches.touchMoved(1, {x, cell.y});
        engine::Director::instance().step();
    }
    // Must be read while the finger is still down. It reports 1 if the cell's _move is set and 0
    // if not, which shows whether the loop really measured a drag.
    state.counters["copy"] = popup->bar(1)->_items.front()->_move ? 1 : 0;
    // Lifts the finger where it last was and runs one more frame, so the drag is over before the
    // benchmark returns.
    touches.touchEnded(1, {x, cell.y});
    engine::Director::instance().step();
}
BENCHMARK(BM_FrameWithPopupWhileACopyIsDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
