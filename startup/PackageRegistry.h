#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "zk/core/Class.h"

namespace startup {

// The location packages the host can load, and the scenes each of them offers.
//
// Packages register themselves by explicit calls (the program calls one registration
// function per package at start-up): addPackage with the package's bootstrap
// (game_init), addScene for each scene with the package, the scene's type folder
// ("korvel_home/home") and a factory.
//
// Loading a package switches the store to the package's namespace, then runs its
// bootstrap. The host loads a package before the first scene of it is made and again
// whenever the player comes from another package (ensureLoaded).
class PackageRegistry {
public:
    using GameInit = std::function<void()>;
    using SceneFactory = std::function<engine::ScenePtr(const nlohmann::json& params)>;

    struct SceneEntry {
        std::string package;
        std::string folder;  // the type scope of the scene: "<package>/<scene folder>"
        SceneFactory factory;
    };

    static PackageRegistry& instance();
    // The six location packages of the game, in the host's order.
    static const std::vector<std::string>& packageNames();

    void addPackage(const std::string& name, GameInit gameInit);
    void addScene(const std::string& sceneName, const std::string& package, const std::string& folder,
                  SceneFactory factory);
    // Registers a scene made by zk::create<T>(params).
    template <class T>
    void addScene(const std::string& sceneName, const std::string& package, const std::string& folder) {
        addScene(sceneName, package, folder,
                 [](const nlohmann::json& params) -> engine::ScenePtr { return zk::create<T>(params); });
    }

    bool hasPackage(const std::string& name) const { return _packages.count(name) > 0; }
    const SceneEntry* findScene(const std::string& sceneName) const;
    std::vector<std::string> sceneNames() const;
    // The packages of packageNames() that nobody registered.
    std::vector<std::string> missingPackages() const;

    // Loads the package now: store namespace, then its bootstrap (an error in it goes to
    // the error hook; the package still counts as loaded). False for an unknown package.
    bool load(const std::string& name);
    // Loads the package unless it is the one loaded last.
    bool ensureLoaded(const std::string& name);
    const std::string& loadedPackage() const { return _loaded; }

    // Forgets every registration and the loaded package (tests).
    void clear();
    // Forgets only which package is loaded, so the next scene loads its package again.
    void forgetLoaded() { _loaded.clear(); }

private:
    std::map<std::string, GameInit> _packages;
    std::map<std::string, SceneEntry> _scenes;
    std::string _loaded;
};

}  // namespace startup
