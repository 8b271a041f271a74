#pragma once

#include "startup/ShellScene.h"

namespace korvel_mall {

// The beauty salon's scene ("beautyroom", scene id 7): starts at (0, 0) unless told
// otherwise, carries the reset flag, names its layers "main" (the salon's main layer)
// and "button"; the back key goes to the button layer, which closes an open popup first.
class BeautyroomScene : public startup::ShellScene {
public:
    static constexpr const char* kName = "beautyroom";

    BeautyroomScene() : startup::ShellScene(kName) {}
};

}  // namespace korvel_mall
