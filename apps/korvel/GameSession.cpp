/*
 * Runs a game on top of process-wide services, so start first puts them back to known values and
 * only then runs start-up. After that step drives the game: it advances the director one frame and
 * compares the running scene with the last one seen. enter and back act through the router and the
 * director, while touches wait in the dispatcher's queue. The trace is fed by observers and an
 * error handler that hold this session's address, which is why the destructor removes them.
 */
#include "apps/korvel/GameSession.h"

#include <system_error>

#include "apps/korvel/Trace.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/BaseScene.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "startup/ErrorHook.h"
#include "startup/Host.h"
#include "startup/PackageRegistry.h"
#include "locations/Packages.h"
#include "startup/Startup.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel {

GameSession::~GameSession() {
    // A session that never started leaves the shared services alone.
    if (!_started) return;
    detachTrace();
    // Leaving the scene stores its layout; then the file is let go.
    engine::Director::reset();
    // Comes after the scene is left, so errors raised while leaving still reach ErrorHook, which
    // detachTrace put back.
    engine::ErrorHandler::install({});
    zk::ST().close();
}

void GameSession::resetServices(const Config& config) {
    const Settings& s = config.settings;
    // Goes first, while the store is still open, because leaving an earlier session's scene stores
    // its layout.
    engine::Director::reset();
    zk::V::setSize(s.screen ? s.screen->width : kDefaultWidth, s.screen ? s.screen->height : kDefaultHeight);
    zk::Globals::reset();
    const double scale = s.scale.value_or(1.0);
    zk::Globals::instance().KORVEL_BG_SCALE2 = scale;
    zk::Globals::instance().Y_FACTOR = scale;

    engine::FileUtils::resetForTests();
    // The resource folder may differ from the last session's: pictures are read afresh.
    engine::TextureCache::instance().removeAll();
    if (!config.storeFile.empty()) {
        // Made absolute before taking the parent, since a bare file name has none: from /tmp,
        // k.sqlite gives /tmp. If the folder cannot be made, the error is logged and start-up goes
        // on without setting the writable path.
        const std::filesystem::path folder = std::filesystem::absolute(config.storeFile).parent_path();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Log::error("cannot make the folder " + folder.string() + ": " + ec.message());
        else engine::FileUtils::instance().setWritablePath(folder.string());
    }

    zk::ST().close();
    zk::sound().reset();
    zk::sound().setScreenWidth(zk::V::w());
    common::SavedLayouts::instance().clearMemory();
    common::ZimoTool::instance().reset();
    startup::Host::reset();
    startup::PackageRegistry::instance().forgetLoaded();

    engine::Random::instance().seed(s.seed.value_or(kDefaultSeed));
    if (s.date) common::Tool::setDate(s.date->year, s.date->month, s.date->day);
    else common::Tool::clearDate();
}

bool GameSession::start(const Config& config) {
    detachTrace();
    // Set before the work, so the destructor cleans up even when start-up fails.
    _started = true;
    resetServices(config);
    locations::Packages::registerAll();

    startup::Startup::Options options;
    if (!config.storeFile.empty()) options.storeFile = std::filesystem::absolute(config.storeFile);
    options.enterLocationList = config.enterLocationList;
    startup::Startup startup(options);
    // What start-up itself stores (the starting characters) belongs to the trace too.
    if (_trace) zk::ST().setObserver([this](const zk::Store::Entry& e) { _trace->store(time(), e); });
    const bool ok = startup.run();
    // Errors and sounds are traced only from here; during start-up just the store observer is set.
    attachTrace();
    // Makes the first step report the scene that start-up left running.
    _lastScene.reset();
    return ok;
}

void GameSession::attachTrace() {
    engine::ErrorHandler::install([this](const engine::ErrorInfo& info) {
        // ErrorHook handles the error with or without a trace.
        startup::ErrorHook::handle(info);
        if (_trace) _trace->error(time(), startup::ErrorHook::sceneTag(), startup::ErrorHook::kLabel + info.message);
    });
    if (!_trace) return;
    zk::ST().setObserver([this](const zk::Store::Entry& e) { _trace->store(time(), e); });
    zk::sound().setObserver([this](const zk::SoundEvent& e) { _trace->sound(time(), e); });
}

void GameSession::detachTrace() {
    zk::ST().setObserver({});
    zk::sound().setObserver({});
    engine::ErrorHandler::install(&startup::ErrorHook::handle);
}

void GameSession::checkScene() {
    engine::ScenePtr running = engine::Director::instance().getRunningScenePtr();
    // The weak pointer does not keep a left scene alive, and once that scene is gone it locks to
    // null, so a new scene at the same address still counts as a change.
    if (running == _lastScene.lock()) return;
    _lastScene = running;
    if (!running || !_trace) return;
    const auto* location = dynamic_cast<const common::BaseScene*>(running.get());
    _trace->scene(time(), running->getName(), location ? location->_params : nlohmann::json::object());
}

void GameSession::step() {
    engine::Director::instance().step();
    checkScene();
}

void GameSession::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

bool GameSession::knowsScene(const std::string& name) { return startup::Host::knows(name); }

bool GameSession::enter(const std::string& name, const nlohmann::json& params) {
    if (!knowsScene(name)) return false;
    common::SceneRouter::instance().enter(name, params, 0);
    engine::Director& director = engine::Director::instance();
    // Waits up to 600 frames, 10 seconds of game time at 1/60 s each. Running out only logs a
    // warning and still returns true, since false is kept for an unknown name.
    for (int i = 0; i < kMaxEnterFrames; ++i) {
        step();
        engine::Scene* scene = director.getRunningScene();
        if (!director.isInTransition() && scene && scene->isEnterTransitionFinished()) return true;
    }
    engine::Log::warning("scene \"" + name + "\" did not finish entering in " + std::to_string(kMaxEnterFrames) +
                         " frames");
    return true;
}

void GameSession::back() {
    engine::Director& director = engine::Director::instance();
    // Holds the scene for the length of the call, even if the handler replaces it.
    engine::ScenePtr scene = director.getRunningScenePtr();
    auto* location = dynamic_cast<common::BaseScene*>(scene.get());
    if (!location || director.isInTransition()) return;
    director.runGuarded(engine::DispatchKind::Other, location, [location] { location->onKeypadBackHandler(); });
}

void GameSession::touch(engine::TouchDispatcher::Phase phase, int finger, const engine::Vec2& point) {
    engine::Director::instance().touchDispatcher().queue(phase, finger, point);
}

double GameSession::time() const { return engine::Director::instance().getTime(); }

engine::Size GameSession::screenSize() const { return engine::Director::instance().getWinSize(); }

}  // namespace korvel
