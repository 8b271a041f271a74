#pragma once

#include <vector>

#include "common/scenes/BaseScene.h"

namespace korvel_nursery {

// The nursery's preload list, which its scene returns unchanged: the four music tracks of
// the nursery ("sound"), then its pictures ("image", paths without extension): the
// background screens 2, 3, 4 and 1, the star-night mask, then the pieces' pictures
// folder by folder, beginning with the bins and the glass-door cabinet.
class ResConfig {
public:
    static const std::vector<common::PreloadEntry>& list();
};

}  // namespace korvel_nursery
