#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// Stand-in for the toy shop's scene ("toyshop", scene id 5), which comes with the host:
// the start point and reset flag of every shell, the layers "main" and "button", and the
// back key to the button layer (which closes an open popup first). The shop's main layer
// is plugged in by registerToyshop.
class ToyshopScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "toyshop";

    ToyshopScene() : startup::ShellScene(kName) {}
};

}  // namespace korvel_mall
