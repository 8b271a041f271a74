#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/math/Color.h"

namespace common {

// Enters scenes by name. The start-up installs the opener, which loads the scene's
// package when needed and makes the scene; the framework never builds a scene from a
// name on its own.
class SceneRouter {
public:
    using Opener = std::function<engine::ScenePtr(const std::string& name, const nlohmann::json& params)>;
    // Where the back key leaves to from a location that has no previous scene to go to.
    using Chooser = std::function<void()>;

    static SceneRouter& instance();

    void setOpener(Opener opener) { _opener = std::move(opener); }
    void setChooser(Chooser chooser) { _chooser = std::move(chooser); }
    // Tells which names can be opened; enter() refuses others before anything changes.
    void setKnows(std::function<bool(const std::string&)> knows) { _knows = std::move(knows); }
    bool hasOpener() const { return static_cast<bool>(_opener); }

    // Makes the scene now (nullptr for an unknown name).
    engine::ScenePtr open(const std::string& name, const nlohmann::json& params) const;
    // Replaces the running scene: the old one leaves, the screen fades to colour, the
    // new one is made at the switch point and fades in. An unknown name is logged and
    // the running scene stays; returns false then.
    bool enter(const std::string& name, const nlohmann::json& params, double fadeSeconds = 0,
               const engine::Color3& colour = {255, 255, 255});
    // Leaves the running location to the host's choice of location.
    void leaveToChooser();

private:
    Opener _opener;
    Chooser _chooser;
    std::function<bool(const std::string&)> _knows;
};

}  // namespace common
