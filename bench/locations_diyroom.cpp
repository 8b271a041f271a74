// The DIY room through the host, on a store file: entering it from a furnished saved
// layout of 300 records (build, restore, first frame) against parsing that layout's JSON
// text, one frame in decoration mode with 100 furniture pieces, one frame of play with
// every bathtub of the room filled (rocking waves, floating items), and one frame of play
// with a working kitchen (ovens heating, refrigerators open with their cold air, bins
// swallowing), one frame of play with steamers held (hoses redrawn, steam) and
// televisions running their cartoons, and one frame of play with the laundry running
// (washing machines and dryers spinning, shaking and counting down with garments inside).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "locations/Packages.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_hanging_machine.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_oven.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tv.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

// This must be the key the room stores its layout under: storedLayoutText looks the table up by it
// and gets an empty text when nothing is there.
const std::string kLayoutKey = "30";
constexpr int kRecords = 300;
constexpr int kFurniture = 100;

// The step after entering makes the room's first frame part of every visit, so
// BM_EnterDiyroomFromSavedLayout times it together with the build.
void enterRoom() {
    common::SceneRouter::instance().enter("diyroom", nlohmann::json::object(), 0);
    engine::Director::instance().step();
}

// Putting an empty scene in the room's place is what makes the room leave. The step then runs one
// frame on the empty scene, so the next enterRoom starts from outside the room.
void leaveRoom() {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
}

// Once per process: start-up on a store file in a fresh temporary folder, a first visit
// that furnishes the room up to 300 records, stored as the room is left.
void startOnce() {
    // Each benchmark calls this first, so any of them can be run alone through a filter, and the
    // flag makes the later calls free. A failed start-up aborts the process instead of leaving
    // later calls with a half-made store.
    static bool started = false;
    if (started) return;
    started = true;
    // Log messages are dropped, so writing them does not add to the measured times.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    common::Tool::setDate(2026, 12, 31);
    std::string folder = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so folder holds the real name only after
    // this call and the store path must be built from it later.
    if (!mkdtemp(folder.data())) std::abort();
    locations::Packages::registerAll();
    startup::Startup::Options options;
    options.storeFile = std::filesystem::path(folder) / "store.sqlite";
    options.enterLocationList = false;
    if (!startup::Startup(options).run()) std::abort();
    enterRoom();
    common::ZimoTool& zt = common::ZimoTool::instance();
    // 100 furniture pieces (the dustbin among them), the rest items.
    const char* furniture[] = {"S_sofa", "S_table", "S_bed", "S_cabinet", "S_wallthing", "S_stool", "S_bathtub",
                               "S_platform"};
    // Entering the room may already have created records. Counting on from them makes the loop top
    // the layout up to kRecords instead of adding 300 more.
    const std::size_t have = zt.layoutRoot()->child.size();
    int pieces = 1;
    for (std::size_t i = have; i < kRecords; ++i) {
        // Every third index becomes furniture until there are 100 pieces. The second test catches
        // up at the end: once the records left are no more than the pieces missing, each one is
        // furniture. At i = 290 with 90 pieces, 10 records remain for 10 missing pieces, so all
        // ten become pieces.
        const bool isPiece = pieces < kFurniture && (i % 3 == 0 || kRecords - static_cast<int>(i) <= kFurniture - pieces);
        if (isPiece) ++pieces;
        // With eight types and every third index taken, the choice still passes through the whole
        // list: i = 3 gives S_cabinet, 6 gives S_bathtub, 9 gives S_table. The bathtubs placed
        // here are the ones BM_PlayFrameWithFilledTubs fills.
        const char* type = isPiece ? furniture[i % std::size(furniture)] : "D_paintbucket";
        // Positions form a grid of 40 columns and 7 rows; since 40 and 7 share no factor, a place
        // repeats only after 280 indexes. For i = 45, x is 300 + 5 * 110 = 850 and y is 40 + 3 *
        // 30 = 130.
        const double x = 300 + static_cast<double>(i % 40) * 110;
        const double y = 40 + static_cast<double>(i % 7) * 30;
        auto rec = common::Record::make(type, {{"position", {x, y}}, {"tag", 1 + i % 3}});
        // An object that could not be built is skipped without a record, so the total can stay
        // below 300; the records counter of the entering benchmark shows the number reached.
        if (auto obj = zt.loadUI(rec, zt.rootNode())) zt.saveData(*obj);
    }
    leaveRoom();
}

// Start-up comes first, because the layout is written only when the furnished room is left. The
// common flag is on just for this one read and is off afterwards, whatever it was before. A
// missing table gives an empty string.
std::string storedLayoutText() {
    startOnce();
    zk::Store& st = zk::ST();
    st.setCommon(true);
    std::optional<nlohmann::json> table = st.getTable(common::SavedLayouts::storeKey(kLayoutKey));
    st.setCommon(false);
    return table ? *zk::TableText::encode(*table) : std::string();
}

// The text is fetched before the loop, so an iteration holds only the parse and the destruction of
// the parsed value.
void BM_ParseDiyroomLayoutJsonBaseline(benchmark::State& state) {
    const std::string text = storedLayoutText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        // Without this the optimizer could drop the parse, as its result is not used.
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseDiyroomLayoutJsonBaseline)->Unit(benchmark::kMillisecond);

void BM_EnterDiyroomFromSavedLayout(benchmark::State& state) {
    startOnce();
    for (auto _ : state) {
        enterRoom();
        // Only entering is timed. Leaving, which stores the layout again, happens with the clock
        // stopped and gives the next iteration a fresh entry.
        state.PauseTiming();
        leaveRoom();
        state.ResumeTiming();
    }
    // The loop ends outside the room, so it is entered once more, untimed, to count the restored
    // records.
    enterRoom();
    state.counters["records"] = static_cast<double>(common::ZimoTool::instance().layoutRoot()->child.size());
    leaveRoom();
}
BENCHMARK(BM_EnterDiyroomFromSavedLayout)->Unit(benchmark::kMillisecond);

// The library may call a benchmark function several times while it looks for a suitable iteration
// count, so each call enters the room, sets up its own scene and leaves again.
void BM_DecorationFrameWith100Pieces(benchmark::State& state) {
    startOnce();
    enterRoom();
    korvel_diyroom::Main* main = korvel_diyroom::Main::current();
    if (!main) {
        state.SkipWithError("the room did not open");
        return;
    }
    main->openDIY();
    // A second of frames passes before timing, which keeps the opening of decoration mode out of
    // the result.
    engine::Director::instance().stepSeconds(1);
    for (auto _ : state) engine::Director::instance().step();
    state.counters["furniture"] = static_cast<double>(main->_furnitureTable.size());
    // The mode is closed before the room is left, and after the furniture table has been counted.
    main->closeDIY();
    leaveRoom();
}
BENCHMARK(BM_DecorationFrameWith100Pieces)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameWithFilledTubs(benchmark::State& state) {
    startOnce();
    enterRoom();
    int tubs = 0;
    for (const auto& obj : common::ZimoTool::instance().builtObjects())
        if (auto* tub = dynamic_cast<korvel_diyroom::S_bathtub*>(obj.get())) {
            // Each bathtub found among the built objects gets its wave here. If the tubs counter
            // reads 0, the benchmark has timed a plain frame of play.
            tub->loadWave(0);
            ++tubs;
        }
    engine::Director::instance().stepSeconds(2);
    for (auto _ : state) engine::Director::instance().step();
    state.counters["tubs"] = tubs;
    leaveRoom();
}
BENCHMARK(BM_PlayFrameWithFilledTubs)->Unit(benchmark::kMicrosecond);

// Built on the world root and not saved: the kitchen exists for this benchmark only.
common::SceneObject* kitchenPiece(const char* type, double x, nlohmann::json params, nlohmann::json child) {
    // params is a copy, so setting the position leaves the caller's value alone. It replaces any
    // position given there, and every piece stands at height 150.
    params["position"] = {x, 150};
    auto rec = common::Record::fromJson({{"node", type}, {"params", params}, {"child", child}});
    common::ZimoTool& zt = common::ZimoTool::instance();
    // The shared pointer from loadUI ends here and the caller gets a plain pointer that owns
    // nothing, or null if nothing was built. It may be used only while the world keeps the piece.
    return zt.loadUI(rec, zt.rootNode()).get();
}

void BM_PlayFrameWithAWorkingKitchen(benchmark::State& state) {
    startOnce();
    enterRoom();
    const nlohmann::json food = {{"node", "D_food"}, {"params", {{"position", {110, 20}}, {"status", 1}}}};
    int ovens = 0, fridges = 0, bins = 0;
    // Four groups stand 700 apart, with cupboards at 1200, 1900, 2600 and 3300. The oven model
    // alternates 1, 2, 1, 2, and the cupboard's tag and the oven's x follow it: model 1 goes with
    // tag 2 and 413.7, model 2 with tag 4 and 436.
    for (int i = 0; i < 4; ++i) {
        const int model = 1 + i % 2;
        auto* cupboard = kitchenPiece(
            "S_cupboard", 1200 + 700 * i, {{"tag", model == 1 ? 2 : 4}},
            {{{"node", "S_oven"},
              {"params", {{"tag", model}, {"position", {model == 1 ? 413.7 : 436.0, 20}}}},
              {"child", {{{"node", "S_oven_door"}, {"params", {{"tag", model}, {"position", {110, 4}}}}}, food}}}});
        // The loop walks a temporary vector, empty when the cupboard was not built, so doWork may
        // change the cupboard's children without disturbing it.
        for (const auto& c : cupboard ? cupboard->getChildren() : std::vector<engine::NodePtr>{})
            if (auto* oven = dynamic_cast<korvel_diyroom::S_oven*>(c.get())) {
                oven->doWork();
                ++ovens;
            }
        // parentTag repeats the tag 2 given to the refrigerator below; the two doors differ only
        // in their own tag.
        const nlohmann::json fridgeDoors = {
            {{"node", "S_refrigerator_door"}, {"params", {{"tag", 1}, {"parentTag", 2}, {"status", 1}, {"isDouble", true}}}},
            {{"node", "S_refrigerator_door"}, {"params", {{"tag", 2}, {"parentTag", 2}, {"status", 1}, {"isDouble", true}}}}};
        if (kitchenPiece("S_refrigerator", 1500 + 700 * i, {{"tag", 2}}, fridgeDoors)) ++fridges;
        if (kitchenPiece("S_dustbin", 1700 + 700 * i, {{"tag", 1 + i % 3}, {"isOpen", true}}, nlohmann::json::array()))
            ++bins;
    }
    engine::Director::instance().stepSeconds(2);
    for (auto _ : state) engine::Director::instance().step();
    state.counters["ovens"] = ovens;
    state.counters["fridges"] = fridges;
    state.counters["bins"] = bins;
    leaveRoom();
}
BENCHMARK(BM_PlayFrameWithAWorkingKitchen)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameWithSteamersAndTelevisions(benchmark::State& state) {
    startOnce();
    enterRoom();
    int steamers = 0, sets = 0;
    // Steamers stand at 1200, 1900, 2600 and 3300, each with a television 300 to its right. Tag
    // and status of the sets alternate together, so the first has 1 and 1, the second 2 and 2.
    for (int i = 0; i < 4; ++i) {
        if (auto* s = dynamic_cast<korvel_diyroom::S_hanging_machine*>(
                kitchenPiece("S_hanging_machine", 1200 + 700 * i, {{"tag", 1}}, nlohmann::json::array()))) {
            // The touch handler is given world coordinates, so the point on the machine is
            // converted from its own space first.
            const engine::Vec2 at = s->convertToWorldSpace({60, 200});
            // No end of touch follows, so the steamer stays held through all the timed frames.
            s->onTouchBegan2(at.x, at.y, {});
            ++steamers;
        }
        // Built in a running state, a set starts that screen.
        if (dynamic_cast<korvel_diyroom::S_tv*>(
                kitchenPiece("S_tv", 1500 + 700 * i, {{"tag", 1 + i % 2}, {"status", 1 + i % 2}}, nlohmann::json::array())))
            ++sets;
    }
    engine::Director::instance().stepSeconds(2);
    for (auto _ : state) engine::Director::instance().step();
    state.counters["steamers"] = steamers;
    state.counters["televisions"] = sets;
    leaveRoom();
}
BENCHMARK(BM_PlayFrameWithSteamersAndTelevisions)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameWithRunningLaundry(benchmark::State& state) {
    startOnce();
    enterRoom();
    // Weak pointers do not keep a machine alive after the room drops it; one that has gone is
    // passed over at the restart.
    std::vector<std::weak_ptr<engine::Node>> machines;
    for (int i = 0; i < 8; ++i) {
        // Even places get washers and odd ones dryers, four of each, from x = 1200 to 3020.
        const bool dryer = i % 2 == 1;
        nlohmann::json child = {
            {{"node", dryer ? "S_dryer_button" : "S_washer_button"},
             {"params", {{"position", {172.2, 190}}, {"z", 1001}, {"anchor", {0.5, 0.5}}}}},
            {{"node", dryer ? "S_dryer_door" : "S_washer_door"},
             {"params", {{"position", {33.2, 90}}, {"z", 1001}, {"anchor", {0, 0.5}}}}}};
        // Three garments go into each machine at heights 105, 110 and 115. Their z of 991 to 993
        // stays below the 1001 of the button and the door.
        for (int g = 0; g < 3; ++g)
            child.push_back({{"node", "D_clothes"}, {"params", {{"position", {98, 105 + 5 * g}}, {"z", 991 + g}}}});
        auto* m = dynamic_cast<korvel_diyroom::LaundryMachine*>(
            kitchenPiece(dryer ? "S_dryer" : "S_washer", 1200 + 260 * i, {{"flipLock", true}}, child));
        // Null here means that the piece was not built or is no laundry machine; it is then
        // missing from the machines counter too.
        if (!m) continue;
        m->runStart();
        machines.push_back(m->weak_from_this());
    }
    engine::Director::instance().stepSeconds(2);
    // A run lasts 20 s (1200 frames): the machines start again every 10 s of frames.
    int frames = 0;
    for (auto _ : state) {
        engine::Director::instance().step();
        // The first run has had 120 frames of warm-up, so it reaches 720 when the first restart
        // comes, and later runs reach 600. Both stay well under 1200, so no timed frame falls on a
        // finished machine.
        if (++frames % 600 != 0) continue;
        // The clock stops only on every 600th frame, so the cost of pausing hardly touches the
        // average.
        state.PauseTiming();
        for (const auto& w : machines)
            if (auto m = std::dynamic_pointer_cast<korvel_diyroom::LaundryMachine>(w.lock())) m->runStart();
        state.ResumeTiming();
    }
    state.counters["machines"] = static_cast<double>(machines.size());
    leaveRoom();
}
BENCHMARK(BM_PlayFrameWithRunningLaundry)->Unit(benchmark::kMicrosecond);

}  // namespace
