#include "startup/Startup.h"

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

Startup::Startup(Options options) : _options(std::move(options)) {
    _steps = {
        {"config",
         [this] {
             if (!_options.version) return;
             zk::Globals& g = zk::Globals::instance();
             g.KORVEL_VERSION = *_options.version;
             g.CUR_VERSION = *_options.version;
         }},
        {"engine.init", [] { engine::Director::instance(); }},
        {"framework.init",
         [] { engine::Director::instance().addFrameListener("zk.sound", [](double dt) { zk::sound().advance(dt); }); }},
        {"zkframework.init",
         [this] {
             if (!_options.storeFile.empty() && !zk::ST().open(_options.storeFile))
                 engine::Log::error("the store file " + _options.storeFile.string() +
                                    " cannot be used; this run keeps its store in memory");
         }},
        {"game",
         [] {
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
    for (const std::string& name : PackageRegistry::instance().missingPackages())
        engine::Log::error("location package " + name + " is not registered; its locations cannot be entered");
}

bool Startup::run() {
    _completed.clear();
    prepareFiles();
    checkPackages();
    ErrorHook::install();
    for (const Step& step : _steps) {
        if (!engine::ErrorHandler::guard(engine::DispatchKind::Startup, nullptr, [&] {
                if (step.run) step.run();
            }))
            return false;
        _completed.push_back(step.name);
    }
    return true;
}

}  // namespace startup
