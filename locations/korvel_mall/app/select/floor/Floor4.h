#pragma once

#include "common/layers/FloorBuilder.h"

namespace korvel_mall {

// Stand-in for the sky garden's builder until the garden is built: its wall and its
// walkable polygon.
class Floor4 : public common::FloorBuilder {
public:
    void loadNodes() override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
};

}  // namespace korvel_mall
