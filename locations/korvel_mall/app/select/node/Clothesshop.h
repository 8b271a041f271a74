/*
 * Supplies only the picture folder and the signboard's offset from _pos; the loading sequence
 * itself is inherited from PictureFront.
 */
#pragma once

#include "locations/korvel_mall/app/select/node/PictureFront.h"

namespace korvel_mall {

// The clothes shop's front on 1F.
class Clothesshop : public PictureFront {
public:
    std::string TAG() const override { return "Clothesshop"; }
    std::string folder() const override { return "select/2/background/clothesshop/"; }
    engine::Vec2 signboardPlace() const override { return {_pos.x + 5, _pos.y - 45}; }
};

}  // namespace korvel_mall
