#pragma once

#include <optional>

#include "engine/math/Vec2.h"

namespace common {

// Arguments of the placement operations (placeNode, placeNodeToFloor).
struct PlaceParams {
    std::optional<engine::Vec2> pos;  // where to put the node, in the parent's (floor's) units
    double z = 0;
    std::optional<double> size;       // default: the node's own _size
    double high = 20;                 // hop height; 0 = no hop
    std::optional<double> angle;
    std::optional<double> timeFactor;
    bool noSnd = false;
    bool noIgnore = false;
    bool noSave = false;
};

}  // namespace common
