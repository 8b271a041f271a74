#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/layers/ScreenButton.h"
#include "zk/core/ZScene.h"

namespace startup {

// The host's choice of location: a plain list of the locations to enter, one labelled
// button each (the button's picture is named after the location, so a missing picture
// shows as a box with that name). The back key of a location without a previous scene
// to go to leads here.
class LocationListScene : public zk::ZScene {
public:
    static constexpr const char* kName = "locationList";

    struct Location {
        std::string scene;  // the scene name the button enters
        std::string label;
    };

    LocationListScene() { setName(kName); }
    std::string TAG() const override { return "LocationListScene"; }

    void onRender() override;

    // The locations offered, in the order of the buttons.
    static const std::vector<Location>& locations();
    // What a tap on a location's button does: enters its scene.
    static void enterLocation(const std::string& scene);

    const std::vector<std::shared_ptr<common::ScreenButton>>& buttons() const { return _buttons; }

private:
    std::vector<std::shared_ptr<common::ScreenButton>> _buttons;
};

}  // namespace startup
