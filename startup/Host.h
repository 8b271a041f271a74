#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"

namespace startup {

// The host's side of entering scenes: the opener and the chooser of the scene router.
//
// open(name, params): the location list by its name; otherwise the scene's registration
// is looked up, its package is loaded when another one (or none) is loaded, the scene
// tool's type scope is set to the scene's folder and package, and the scene is made.
//
// A name no package offers is logged, and the scene that was entered last is made again
// (its saved layout is what was just stored, and it is not reset), so a bad name never
// leaves the screen without a scene; before any scene the location list stands in.
class Host {
public:
    // Installs the opener and the chooser (the location list) into the scene router.
    static void install();

    static engine::ScenePtr open(const std::string& name, const nlohmann::json& params);
    // Whether open can make a scene of that name.
    static bool knows(const std::string& name);
    // Leaves to the host's choice of location.
    static void chooseLocation();

    // Forgets the scene entered last (tests).
    static void reset();
};

}  // namespace startup
