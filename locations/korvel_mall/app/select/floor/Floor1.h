#pragma once

#include "common/layers/FloorBuilder.h"

namespace korvel_mall {

// The B1 floor's builder: the wall and tiles, the backdrops, the arcade front, the
// supermarket signboard and, at Christmas, six garlands. The florist's backdrops and the
// toilet mask come one frame later, so that one frame does not load every picture.
class Floor1 : public common::FloorBuilder {
public:
    void loadNodes() override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    std::vector<common::BufferScreen> getBufferInfo() override;

    // Puts the floor's balloon bunches up (the floor is built without them).
    void loadBallon();
    void loadWall();
    void loadBgModule();
    static void loadOtherBg();
    void addchristmasDecorate();
};

}  // namespace korvel_mall
