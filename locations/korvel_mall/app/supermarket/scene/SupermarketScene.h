#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// The supermarket's scene ("supermarket", scene id 3): starts at (0, 0) unless told
// otherwise; preloads its 12 pictures; the back key goes to the button layer.
class SupermarketScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "supermarket";

    SupermarketScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
};

}  // namespace korvel_mall
