/*
 * Keeps packages and scenes in two maps keyed by name and remembers which package was loaded last.
 * Registration just fills the maps; no bootstrap runs until load is called, usually through
 * ensureLoaded when a scene is opened. load switches the store's namespace first, because the
 * bootstrap writes into whichever namespace is current.
 */
#include "startup/PackageRegistry.h"

#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "zk/store/Store.h"

namespace startup {

PackageRegistry& PackageRegistry::instance() {
    static PackageRegistry r;
    return r;
}

// The list of expected packages, which missingPackages compares with the registered ones;
// registering a package doesn't add to it.
const std::vector<std::string>& PackageRegistry::packageNames() {
    static const std::vector<std::string> names = {"korvel_home",    "korvel_mall",    "korvel_diyroom",
                                                   "korvel_garage",  "korvel_nursery", "korvel_mermaidpark"};
    return names;
}

void PackageRegistry::addPackage(const std::string& name, GameInit gameInit) {
    if (_packages.count(name)) engine::Log::warning("package " + name + " registered again; the new bootstrap is used");
    _packages[name] = std::move(gameInit);
}

void PackageRegistry::addScene(const std::string& sceneName, const std::string& package, const std::string& folder,
                               SceneFactory factory) {
    if (_scenes.count(sceneName))
        engine::Log::warning("scene \"" + sceneName + "\" registered again; the new registration is used");
    // The package needn't be registered yet, as nothing is checked here; a scene whose package is
    // unknown shows up when load logs the error.
    _scenes[sceneName] = {package, folder, std::move(factory)};
}

// The pointer leads into the map: it stays valid while other scenes are added, shows the new
// values if this name is registered again, and dangles after clear().
const PackageRegistry::SceneEntry* PackageRegistry::findScene(const std::string& sceneName) const {
    auto it = _scenes.find(sceneName);
    return it == _scenes.end() ? nullptr : &it->second;
}

// The names come in the map's sorted order, not in the order of registration.
std::vector<std::string> PackageRegistry::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _scenes) names.push_back(name);
    return names;
}

std::vector<std::string> PackageRegistry::missingPackages() const {
    std::vector<std::string> missing;
    for (const std::string& name : packageNames())
        if (!hasPackage(name)) missing.push_back(name);
    return missing;
}

bool PackageRegistry::load(const std::string& name) {
    auto it = _packages.find(name);
    if (it == _packages.end()) {
        engine::Log::error("cannot load package " + name + ": it is not registered");
        return false;
    }
    // The bootstrap's store writes belong to the package's own namespace.
    zk::ST().setPackage(name);
    // Marked as loaded before the bootstrap runs, so a bootstrap that fails is not run again by
    // ensureLoaded for the next scene of the same package.
    _loaded = name;
    // The guard keeps an error from leaving load, so the namespace check below is reached even
    // then; an empty bootstrap is skipped.
    if (it->second) engine::ErrorHandler::guard(engine::DispatchKind::Other, nullptr, it->second);
    // A bootstrap stopped by an error may have left the shared namespace switched on.
    if (zk::ST().isCommon()) {
        engine::Log::warning("package " + name + " left the store in the shared namespace; switched back");
        zk::ST().setCommon(false);
    }
    return true;
}

bool PackageRegistry::ensureLoaded(const std::string& name) {
    // Coming back from another package runs the bootstrap again, since just the last name is kept:
    // home, nursery, home loads three times.
    if (!_loaded.empty() && _loaded == name) return true;
    return load(name);
}

void PackageRegistry::clear() {
    _packages.clear();
    _scenes.clear();
    _loaded.clear();
}

}  // namespace startup
