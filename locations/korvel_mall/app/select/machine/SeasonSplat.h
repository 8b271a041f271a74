#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// A splat of sauce or a chilli flake where it landed: on a food, or on the pan's oil.
class SeasonSplat : public engine::Sprite {
public:
    static std::shared_ptr<SeasonSplat> create(const std::string& picture) {
        auto splat = std::make_shared<SeasonSplat>();
        splat->setPicture(picture);
        return splat;
    }
    std::string typeName() const override { return "SeasonSplat"; }

    // Where it landed, in its target's units.
    engine::Vec2 _pos;
    // It has started to leave.
    bool _willRemove = false;
    // Its size when it landed.
    double _splatSize = 1;
};

}  // namespace korvel_mall
