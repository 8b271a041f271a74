#pragma once

#include "startup/ShellScene.h"

namespace korvel_garage {

// The garage's scene ("Garage", scene id 13): starts at (0, 0) unless told otherwise;
// its preload list of 83 pictures is made after every cached frame picture has been
// dropped; times the garage page for analytics; its entry step is its main layer's own;
// the back key goes to the button layer.
class GarageScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "Garage";
    static constexpr const char* kPage = "Garage";

    GarageScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
    void beginPage() override;
    void endPage() override;
    void onEnterTransitionFinish() override {}
};

}  // namespace korvel_garage
