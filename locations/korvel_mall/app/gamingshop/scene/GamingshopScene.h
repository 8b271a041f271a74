#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// The arcade's scene ("gamingshop", scene id 6): starts at (0, 0) unless told otherwise;
// preloads its 39 pictures. The back key first closes a popup that is open over the
// arcade (the main layer's live `_popup`) and does nothing else; only when none is open
// does it reach the button layer's onBackButton.
class GamingshopScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "gamingshop";

    GamingshopScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
    void onKeypadBackHandler() override;
};

}  // namespace korvel_mall
