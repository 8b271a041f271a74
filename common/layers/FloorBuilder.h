#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace common {

// One end screen beyond a floor's edge: its offset from the edge, its scale and depth.
struct BufferScreen {
    engine::Vec2 offset;
    double scaleNum = 1;
    double zorder = -8000;
};

// What a multi-floor location asks of the builder of the floor it shows: the scenery
// that is not in the layout (walls, tiles, backdrops, fronts), the walkable polygon and
// the two end screens. A builder is a plain object, made anew on every entry; nothing
// it builds is saved.
class FloorBuilder {
public:
    virtual ~FloorBuilder() = default;
    virtual void loadNodes() = 0;
    virtual std::vector<engine::Vec2> getFloorEdgePos() const = 0;
    // The left end screen first, the right one second.
    virtual std::vector<BufferScreen> getBufferInfo() { return {}; }
    virtual void onExitTransitionStart() {}
};

}  // namespace common
