#pragma once

#include "startup/ShellScene.h"

namespace korvel_home {

// The home's scene ("home", scene id 9): starts at (0, 0) unless told otherwise; preloads
// the oven door's four frames; times the home page for analytics; its entry step is its
// main layer's own. Its main layer plugs in through ShellScene::setLayerFactory("home",
// "main", ...) from the package's registration.
class HomeScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "home";
    static constexpr const char* kPage = "home";

    HomeScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
    void beginPage() override;
    void endPage() override;
    void onEnterTransitionFinish() override {}
};

}  // namespace korvel_home
