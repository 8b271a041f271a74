/*
 * Brings the game up by running a fixed list of named steps in order, stopping at the first that
 * fails. run first sets the search paths, reports unregistered packages and installs the error
 * hook, so that errors in the steps reach it. Later steps lean on earlier ones: the store is
 * opened before the game and the role seeding, and the router's functions are installed before the
 * location list is entered.
 */
#include "startup/Startup.h"

#include "common/records/SavedLayouts.h"
#include "common/roles/RoleRoster.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "startup/ErrorHook.h"
#include "startup/Host.h"
#include "startup/PackageRegistry.h"
#include "zk/game/GameBase.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace startup {

// Some steps capture this, so they stay tied to this very object and read its options when they
// run, not when they are built.
Startup::Startup(Options options) : _options(std::move(options)) {
    _steps = {
        {"config",
         [this] {
             // Without a version both globals stay as they are, and crash reports then carry no
             // version in front of the tag.
             if (!_options.version) return;
             zk::Globals& g = zk::Globals::instance();
             g.KORVEL_VERSION = *_options.version;
             g.CUR_VERSION = *_options.version;
         }},
        {"engine.init", [] { engine::Director::instance(); }},
        {"framework.init",
         [] {
             // Sound has no clock of its own here; it moves on by each frame's dt through this
             // listener.
             engine::Director::instance().addFrameListener("zk.sound", [](double dt) { zk::sound().advance(dt); });
             // What a frame writes is committed at the end of its step.
             common::SavedLayouts::flushEveryFrame();
         }},
        {"zkframework.init",
         [this] {
             // An empty path skips opening the store, and the step still counts as completed.
             if (_options.storeFile.empty()) return;
             const std::string file = _options.storeFile.string();
             // A run whose store cannot be used would lose everything the child does: it does not start.
             if (!zk::ST().open(_options.storeFile))
                 throw Refusal("the store file " + file + " cannot be used (see above), so nothing is run");
             if (zk::ST().isReadOnly())
                 engine::Log::warning("the store file " + file +
                                      " is read-only: what it holds is shown, but nothing will be saved");
         }},
        {"game",
         [] {
             // This game object serves until a package's bootstrap installs its own in its place.
             zk::GameBase::installNew();
             Host::install();
         }},
        {"game:startup()",
         [this] {
             // The starting characters join the shared character table once.
             common::RoleRoster::seed();
             if (auto game = zk::GameBase::current()) game->startup();
             if (_options.enterLocationList) Host::chooseLocation();
         }},
    };
}

// Swaps the work of the first step with that name and keeps its place in the order; false means no
// step has it. An empty function turns the step into one that does nothing yet completes.
bool Startup::replaceStep(const std::string& name, std::function<void()> run) {
    for (Step& s : _steps)
        if (s.name == name) {
            s.run = std::move(run);
            return true;
        }
    return false;
}

void Startup::prepareFiles() {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.addSearchPath("src/");
    files.addSearchPath("res/");
}

void Startup::checkPackages() {
    // A missing package is logged but does not stop the start, so the other locations can still be
    // entered.
    for (const std::string& name : PackageRegistry::instance().missingPackages())
        engine::Log::error("location package " + name + " is not registered; its locations cannot be entered");
}

bool Startup::run() {
    // Cleared so that a second run lists its own steps alone.
    _completed.clear();
    prepareFiles();
    checkPackages();
    ErrorHook::install();
    for (const Step& step : _steps) {
        std::optional<std::string> refused;
        // A Refusal is caught inside the guard, so it ends as one log line without a trace or
        // crash report; any other error passes to the guard, which reports it and makes run return
        // false.
        if (!engine::ErrorHandler::guard(engine::DispatchKind::Startup, nullptr, [&] {
                try {
                    if (step.run) step.run();
                } catch (const Refusal& refusal) {
                    refused = refusal.what();
                }
            }))
            return false;
        if (refused) {
            engine::Log::error(*refused);
            return false;
        }
        // Reached by finished steps alone: if the store is refused, the list holds config,
        // engine.init and framework.init.
        _completed.push_back(step.name);
    }
    // What start-up wrote is committed at once.
    zk::ST().flush();
    return true;
}

}  // namespace startup
