/*
 * Gives benchmarks a shared start-up on a throwaway store, the stored text of a layout, and a
 * single draw of the running scene. The last two work on the Director, saved layouts and store as
 * they stand, so startOnce goes first.
 */
#include "bench/support/BenchStart.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "common/records/SavedLayouts.h"
#include "common/tool/Tool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/CairoRenderer.h"
#include "locations/Packages.h"
#include "startup/Startup.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace bench {

void startOnce() {
    static bool started = false;
    if (started) return;
    // Set before the work begins; a failed step aborts the process, so later calls never meet a
    // half-done start.
    started = true;
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    std::string folder = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so folder then holds the real path.
    if (!mkdtemp(folder.data())) std::abort();
    locations::Packages::registerAll();
    startup::Startup::Options options;
    options.storeFile = std::filesystem::path(folder) / "store.sqlite";
    options.enterLocationList = false;
    if (!startup::Startup(options).run()) std::abort();
    // An ordinary day: the locations' ordinary tables, whatever today's festival is.
    common::Tool::setDate(2026, 6, 1);
}

std::string storedLayoutText(const std::string& key) {
    common::SavedLayouts::instance().store(key);
    zk::Store& st = zk::ST();
    // The common switch is on just for this read and is left off, whatever it was before.
    st.setCommon(true);
    std::optional<nlohmann::json> table = st.getTable(common::SavedLayouts::storeKey(key));
    st.setCommon(false);
    return table ? *zk::TableText::encode(*table) : std::string();
}

void drawRunningScene(engine::CairoRenderer& renderer) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    renderer.beginFrame({1280, 720}, {0, 0, 0, 255});
    // With no running scene the frame still begins and ends, leaving the background alone.
    if (scene) scene->visit(renderer, engine::AffineTransform::identity(), engine::VisitState{});
    renderer.endFrame();
}

}  // namespace bench
