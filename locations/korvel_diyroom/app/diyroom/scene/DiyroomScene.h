#pragma once

#include "startup/ShellScene.h"

namespace korvel_diyroom {

// The DIY room's scene ("diyroom", scene id 30): starts at (0, 0) unless told otherwise;
// preloads nothing; adverts leave its drags alone (isIgnoreAdForDrag); no page timing;
// its entry step is its main layer's own; the back key goes to the button layer.
class DiyroomScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "diyroom";

    DiyroomScene() : startup::ShellScene(kName) {}

    bool isIgnoreAdForDrag() const override { return true; }
    void beginPage() override {}
    void onEnterTransitionFinish() override {}
};

}  // namespace korvel_diyroom
