#pragma once

#include "startup/ShellScene.h"

namespace korvel_nursery {

// The nursery's scene ("Nursery", scene id 12): without a start point it opens 900 world
// units from the strip's left end, at (−900 × KORVEL_BG_SCALE2, 0); its preload list is
// the nursery's ResConfig; adverts leave its drags alone (isIgnoreAdForDrag); its entry
// step is its main layer's own; the back key goes to the button layer.
class NurseryScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "Nursery";
    static constexpr double kStartOffset = 900;

    NurseryScene() : startup::ShellScene(kName) {}

    engine::Vec2 getDefaultStartPoint() const override;
    const std::vector<common::PreloadEntry>& getResourcesInfos() const override;
    bool isIgnoreAdForDrag() const override { return true; }
    void onEnterTransitionFinish() override {}
};

}  // namespace korvel_nursery
