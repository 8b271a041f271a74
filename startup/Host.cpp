/*
 * Makes the scene for a name the router asks for and remembers the last one made, so that an
 * unknown name can fall back to it. install hands the router three functions; from then on the
 * router calls open, and chooseLocation goes back through the router to reach the location list.
 * open loads the scene's package before calling its factory, because the scene is built on what
 * the bootstrap stores.
 */
#include "startup/Host.h"

#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "startup/LocationListScene.h"
#include "startup/PackageRegistry.h"
#include "zk/core/Class.h"
#include "zk/services/Globals.h"

namespace startup {
namespace {

constexpr double kChooserFadeSeconds = 0.6;

struct LastScene {
    std::string name;
    nlohmann::json params;
};

LastScene& last() {
    static LastScene l;
    return l;
}

engine::ScenePtr makeLocationList(const nlohmann::json& params) { return zk::create<LocationListScene>(params); }

}  // namespace

void Host::install() {
    common::SceneRouter::instance().setOpener(&Host::open);
    common::SceneRouter::instance().setChooser(&Host::chooseLocation);
    common::SceneRouter::instance().setKnows(&Host::knows);
}

bool Host::knows(const std::string& name) {
    return name == LocationListScene::kName || PackageRegistry::instance().findScene(name) != nullptr;
}

engine::ScenePtr Host::open(const std::string& name, const nlohmann::json& params) {
    if (name == LocationListScene::kName) {
        last() = {name, params};
        return makeLocationList(params);
    }
    PackageRegistry& registry = PackageRegistry::instance();
    const PackageRegistry::SceneEntry* entry = registry.findScene(name);
    if (!entry) {
        // A copy, so that erasing isReset below leaves the remembered parameters as they were.
        LastScene again = last();
        engine::Log::error("cannot enter scene \"" + name + "\": no location package offers it; " +
                           (again.name.empty() ? "the location list is shown" : "\"" + again.name + "\" stays"));
        // The second test ends the recursion: if the remembered scene is itself no longer
        // registered, the nested open finds its own name here and makes the location list instead
        // of calling itself again.
        if (again.name.empty() || again.name == name) return makeLocationList(nlohmann::json::object());
        // Made again from what was just stored; never as a reset, which would drop it.
        if (again.params.is_object()) again.params.erase("isReset");
        return open(again.name, again.params);
    }
    // Set before loading, so an error in the package's bootstrap is already tagged with this
    // package by ErrorHook::sceneTag.
    zk::Globals::instance().CURRENT_MODULE_NAME = entry->package;
    registry.ensureLoaded(entry->package);
    common::ZimoTool::instance().setTypeScope(entry->folder, entry->package);
    engine::ScenePtr scene = entry->factory ? entry->factory(params) : nullptr;
    // A factory that gives no scene leaves the earlier memory in place, and the null goes back to
    // the caller.
    if (scene) last() = {name, params};
    return scene;
}

void Host::chooseLocation() {
    common::SceneRouter::instance().enter(LocationListScene::kName, nlohmann::json::object(), kChooserFadeSeconds);
}

void Host::reset() { last() = {}; }

}  // namespace startup
