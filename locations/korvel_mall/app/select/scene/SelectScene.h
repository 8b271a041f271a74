#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// Stand-in for the mall hub's scene ("select", scene id 1), which comes with the host.
// It keeps what its callers hand it: the floor `_nowIndex` (floor 2, 1F, the floor of the
// mall gate, when none is given), the start point and reset flag of every shell, and the floor-change values
// `arriveFloor`, `isFadeWhite`, `isMulChange` and `downTag` (false when absent), which
// the hub's main layer reads from its scene, and whether a start point was given at all
// (the base gives (0, 0) when none is; the layer then picks the entry place itself).
//
// While the first-entry guide is still to run (the stage, raised to the one stored in
// the shared namespace at every entry, is at most 2) the main layer is the guide's.
class SelectScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "select";
    static constexpr int kDefaultFloor = 2;

    SelectScene() : startup::ShellScene(kName) {}

    void ctor(const nlohmann::json& params) override;
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override;
    // The preload list of the floor entered.
    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;

    int _nowIndex = kDefaultFloor;
    // The list last asked for, kept for the caller to read.
    mutable std::vector<common::PreloadEntry> _resources;
    bool _arriveFloor = false;
    bool _isFadeWhite = false;
    bool _isMulChange = false;
    bool _downTag = false;
    bool _hasNowBgPoint = false;
};

}  // namespace korvel_mall
