#pragma once

#include "startup/ShellScene.h"

namespace korvel_mermaidpark {

// The park's scene ("Park", scene id 8): starts at (0, 0) unless told otherwise;
// preloads two music tracks and 86 pictures; its button layer is the park's own Button;
// the back key goes to the button layer.
class ParkScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "Park";

    ParkScene() : startup::ShellScene(kName) {}

    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override;
};

}  // namespace korvel_mermaidpark
