#include "locations/korvel_mall/app/select/floor/Floor4.h"

#include "locations/korvel_mall/app/select/floor/FloorPicture.h"

namespace korvel_mall {

void Floor4::loadNodes() { addFloorPicture({"select/4/background/wall.png", {0, 0}, {0, 0}, -8000}); }

std::vector<engine::Vec2> Floor4::getFloorEdgePos() const {
    return {{20, 5},     {80, 282},   {390, 282},  {440, 226},  {981, 226},  {1212, 226}, {1238, 170},
            {2739, 170}, {3154, 181}, {3180, 221}, {3600, 218}, {3725, 160}, {3737, 5}};
}

}  // namespace korvel_mall
