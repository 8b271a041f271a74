#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// Stand-in for the beauty salon's scene ("beautyroom", scene id 7), which comes with the host:
// the start point and reset flag of every shell, the layers "main" and "button", and the
// back key to the button layer (which closes an open popup first). Until the shop's main
// layer is plugged in it shows the framework's empty main layer.
class BeautyroomScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "beautyroom";

    BeautyroomScene() : startup::ShellScene(kName) {}
};

}  // namespace korvel_mall
