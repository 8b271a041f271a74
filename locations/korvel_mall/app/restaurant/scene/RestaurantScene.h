#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// The restaurant's scene ("restaurant", scene id 4): starts at (0, 0) unless told
// otherwise; preloads its 43 pictures; the back key goes to the button layer.
class RestaurantScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "restaurant";

    RestaurantScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
};

}  // namespace korvel_mall
