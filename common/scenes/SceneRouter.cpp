/*
 * Enters scenes by name through installed callbacks: one makes scenes, one tells which names
 * exist, and one shows the chooser. enter() checks the name before the director replaces anything,
 * then open() makes the scene.
 */
#include "common/scenes/SceneRouter.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace common {

SceneRouter& SceneRouter::instance() {
    static SceneRouter r;
    return r;
}

engine::ScenePtr SceneRouter::open(const std::string& name, const nlohmann::json& params) const {
    if (!_opener) {
        engine::Log::warning("no scene opener installed; cannot enter \"" + name + "\"");
        return nullptr;
    }
    engine::ScenePtr s = _opener(name, params);
    if (!s) engine::Log::warning("unknown scene \"" + name + "\"");
    return s;
}

bool SceneRouter::enter(const std::string& name, const nlohmann::json& params, double fadeSeconds,
                        const engine::Color3& colour) {
    // Without _knows, an unknown name passes here and is noticed only when open() gets no scene.
    if (!_opener || (_knows && !_knows(name))) {
        engine::Log::warning("cannot enter scene \"" + name + "\": no such scene; the running scene stays");
        // With nothing running yet, the host's choice of location is shown instead.
        if (!engine::Director::instance().getRunningScene()) leaveToChooser();
        return false;
    }
    // Name and parameters are copied, since the director may call this after enter() has returned.
    auto factory = [this, name, params]() { return open(name, params); };
    engine::Director::instance().replaceScene(std::function<engine::ScenePtr()>(factory), fadeSeconds, colour);
    // True means the change was requested, not that a scene was made.
    return true;
}

void SceneRouter::leaveToChooser() {
    if (_chooser) _chooser();
}

}  // namespace common
