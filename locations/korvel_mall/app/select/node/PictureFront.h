#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall {

// The base of the shop fronts that are pictures only (no drops, no touches): the
// facade "base.png" of the front's folder and its signboard on the world root, offset
// from `pos` (the point where the builder places the front).
class PictureFront : public zk::Class<engine::Sprite> {
public:
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    virtual void loadDisplay();
    void loadSignboard();

    virtual std::string folder() const = 0;
    // The signboard's place on the world root.
    virtual engine::Vec2 signboardPlace() const = 0;

    engine::Vec2 _pos;
};

}  // namespace korvel_mall
