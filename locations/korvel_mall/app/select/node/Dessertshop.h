#pragma once

#include "locations/korvel_mall/app/select/node/PictureFront.h"

namespace korvel_mall {

// The dessert shop's front on 2F, with a garland at Christmas.
class Dessertshop : public PictureFront {
public:
    std::string TAG() const override { return "Dessertshop"; }
    std::string folder() const override { return "select/3/background/dessertshop/"; }
    engine::Vec2 signboardPlace() const override { return {244 + _pos.x, 357 + _pos.y}; }
    void loadDisplay() override;
};

}  // namespace korvel_mall
