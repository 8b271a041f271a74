// Building and restoring a 300-record layout; one drop resolved among 100 pieces.
#include <benchmark/benchmark.h>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/records/SavedLayouts.h"
#include "common/registry/TypeRegistry.h"
#include "common/scenes/BaseScene.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "zk/store/Store.h"

namespace {

// One table shared by the whole file: setUp fills it and BenchMain::layoutTable reads it, so it
// must be filled before the scene is entered.
nlohmann::json& table() {
    static nlohmann::json t = nlohmann::json::array();
    return t;
}

class BenchMain : public common::BaseMainLayer {
public:
    void ctor(const nlohmann::json& p) override {
        common::BaseMainLayer::ctor(p);
        _sceneId = 88;
    }
    void onRender() override {
        common::BaseMainLayer::onRender();
        makeWorldRoot(5000);
        // A floor 5000 wide and 300 high. With 100 pieces the table reaches x = 3960 at y = 100,
        // so all of them stand inside it.
        setFloorEdgePos({{0, 0}, {0, 300}, {5000, 300}, {5000, 0}});
        initData();
        loadUI();
    }
    // Parses the table on each call, so the records follow whatever setUp stored last.
    std::vector<common::RecordPtr> layoutTable() const override { return common::Record::listFromJson(table()); }
};

class BenchScene : public common::BaseScene {
public:
    BenchScene() : common::BaseScene("bench") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        // Only "main" is replaced; other layer names get what the base scene makes.
        if (name == "main") return std::make_shared<BenchMain>();
        return common::BaseScene::createLayer(name);
    }
};

// 100 pieces, each holding two items: 300 records.
nlohmann::json makeTable(int pieces) {
    nlohmann::json t = nlohmann::json::array();
    for (int i = 0; i < pieces; ++i) {
        nlohmann::json children = nlohmann::json::array();
        // The items sit at x 20 and 50 with tags 1 and 2, so siblings differ in both.
        for (int k = 0; k < 2; ++k)
            children.push_back({{"node", "D_item"}, {"params", {{"position", {20 + 30 * k, 10}}, {"tag", k + 1}}}});
        // Pieces stand 40 apart and z cycles through 0 to 6, so neighbours differ in z: piece 8 is
        // at x 320 with z 1.
        t.push_back({{"node", "S_piece"},
                     {"params", {{"position", {40.0 * i, 100}}, {"z", i % 7}, {"tag", 1}}},
                     {"child", children}});
    }
    return t;
}

// Puts the process-wide objects into a known state before a benchmark. The benchmark library may
// call a benchmark function several times to settle its iteration count, so this must bear being
// repeated.
void setUp(int pieces) {
    static bool quiet = false;
    if (!quiet) {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        quiet = true;
    }
    auto& r = common::TypeRegistry::instance();
    // The names must match the "node" values in makeTable, and the scope must match the one the
    // opener sets below.
    r.add<common::GenericStatic>("bench/bench", "S_piece");
    r.add<common::GenericItem>("bench/bench", "D_item");
    table() = makeTable(pieces);
    common::SceneRouter::instance().setOpener([](const std::string&, const nlohmann::json& params) -> engine::ScenePtr {
        common::ZimoTool::instance().setTypeScope("bench/bench", "bench");
        return zk::create<BenchScene>(params);
    });
    engine::Director::reset();
    zk::ST().close();
    common::SavedLayouts::instance().clearMemory();
}

void enter() {
    common::SceneRouter::instance().enter("bench", nlohmann::json::object());
    // Steps one frame, so a timed enter covers the request and that frame.
    engine::Director::instance().step();
}

void BM_BuildAndRestore300Records(benchmark::State& state) {
    setUp(100);
    enter();  // the first visit stores the layout
    engine::Director::instance().stepFrames(2);
    for (auto _ : state) {
        // Inside the timed loop, so clearing the memory counts towards each round.
        common::SavedLayouts::instance().clearMemory();  // read back from the store
        enter();
        benchmark::DoNotOptimize(common::ZimoTool::instance().builtObjects().size());
    }
}
BENCHMARK(BM_BuildAndRestore300Records)->Unit(benchmark::kMillisecond);

void BM_DropAmong100Pieces(benchmark::State& state) {
    setUp(100);
    enter();
    engine::Director::instance().stepFrames(3);
    auto* root = common::ZimoTool::instance().rootNode();
    // The item starts at x 2000, level with piece 50 (40 * 50), so the drop falls in the middle of
    // the row with pieces on both sides.
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(
        common::ZimoTool::instance().loadUI(common::Record::make("D_item", {{"position", {2000, 150}}}), root));
    for (auto _ : state) {
        // Every round starts from the same spot, whatever the last drop did to the item.
        item->setPosition(2000, 150);
        common::ZimoTool::instance().dropNode(*item);
        // Undoing the drop is kept out of the timing. Actions are stopped and the item goes back
        // under the root, so that the next round's position is again set relative to the same
        // parent.
        state.PauseTiming();
        item->stopAllActions();
        item->changeParent(root, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropAmong100Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
