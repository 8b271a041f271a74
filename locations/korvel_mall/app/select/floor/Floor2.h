#pragma once

#include <memory>

#include "common/layers/FloorBuilder.h"
#include <nlohmann/json.hpp>

#include "engine/Node.h"

namespace korvel_mall {

// The 1F floor's builder: the wall and tiles, the backdrops (two of them by night), the
// carpet, the clothes-shop front with its pennant, the toy-shop signboard (its base one
// frame later) and, at Christmas, garlands, baubles under the tree and snow.
class Floor2 : public common::FloorBuilder {
public:
    void loadNodes() override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    std::vector<common::BufferScreen> getBufferInfo() override;

    // Puts the floor's balloon bunches up (the floor is built without them).
    void loadBallon();
    // The 1F bunches: position, z (none: -8000), tags, points and sizes.
    static nlohmann::json getBalloonInfo();
    void loadWall();
    void loadBgModule();
    void loadToyshopSignboard();
    void addchristmasDecorate();

    std::shared_ptr<engine::Node> _particle;
};

}  // namespace korvel_mall
