#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/scenes/BaseScene.h"

namespace startup {

// The base of the locations' scene shells.
//
// A shell names its two layers "main" and "button". Until a location's own layer is
// plugged in, "main" is the framework's BaseMainLayer (an empty world) and "button" the
// framework's BaseButtonLayer (back and reset); a package plugs its layer in with
// setLayerFactory(scene name, layer name, factory), an explicit call made when the
// package registers.
//
// On entering a running scene the shell tells the advert service its answer to
// isIgnoreAdForDrag.
class ShellScene : public common::BaseScene {
public:
    using LayerFactory = std::function<std::shared_ptr<engine::Node>()>;

    explicit ShellScene(std::string sceneName) : common::BaseScene(std::move(sceneName)) {}

    // Sets KORVEL_FESTIVAL_STATE to the festival now on before the location is built.
    void onRender() override;
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override;
    void onEnter() override;

    static void setLayerFactory(const std::string& sceneName, const std::string& layerName, LayerFactory factory);
    // Back to the framework's layers for every scene (tests).
    static void clearLayerFactories();
};

}  // namespace startup
