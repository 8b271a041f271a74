#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// Stand-in for the clothes shop's scene ("couture", scene id 2), which comes with the host:
// the start point and reset flag of every shell, the layers "main" and "button", and the
// back key to the button layer (which closes an open popup first). Until the shop's main
// layer is plugged in it shows the framework's empty main layer.
class CoutureScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "couture";

    CoutureScene() : startup::ShellScene(kName) {}
};

}  // namespace korvel_mall
