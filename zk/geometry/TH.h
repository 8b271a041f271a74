#pragma once

#include "engine/Node.h"

namespace zk {

// Touch hit tests (`TH`) at world (screen) points.
class TH {
public:
    // True when the point falls on a transparent pixel of the node's current picture:
    // outside the picture, on a pixel of alpha 0, or on a node that shows no picture.
    // A placeholder picture counts as opaque everywhere inside its box.
    static bool isTouchAlpha(const engine::Node& node, double x, double y);
    // True when the point lies on the node's own content box (as ND::isPointInNode).
    static bool isTouchInside(const engine::Node& node, double x, double y);
};

}  // namespace zk
