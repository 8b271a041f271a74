#pragma once

#include "common/layers/FloorBuilder.h"

namespace korvel_mall {

// Stand-in for the 2F floor's builder, which the host supplies: the wall, the floor
// tiles and the three shop fronts lined up with the 2F table's doors (the beauty salon,
// or its closed-for-renovation front while the store's flag says so, the dessert shop
// and the restaurant).
class Floor3 : public common::FloorBuilder {
public:
    // The store's flag (1: the salon is closed for renovation).
    static constexpr const char* kRenovationKey = "KORVEL_BEAUTYROOM_RENOVATION";

    void loadNodes() override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    std::vector<common::BufferScreen> getBufferInfo() override;
};

}  // namespace korvel_mall
