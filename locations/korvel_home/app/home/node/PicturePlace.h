#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// One picture a piece is drawn from: path, place, depth and anchor.
struct PicturePlace {
    const char* path;
    engine::Vec2 position;
    double z;
    engine::Vec2 anchor{0.5, 0.5};
};

// Adds the pictures to a piece in order; returns them.
inline std::vector<std::shared_ptr<engine::Sprite>> addPictures(engine::Node& piece, const std::vector<PicturePlace>& places) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (const PicturePlace& p : places) {
        auto s = engine::Sprite::create(p.path);
        s->setAnchorPoint(p.anchor);
        s->setPosition(p.position);
        piece.addChild(s, p.z);
        out.push_back(s);
    }
    return out;
}

}  // namespace korvel_home
