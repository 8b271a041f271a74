#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"

namespace common {

class DynamicNode;
class StaticNode;

// A drop rule for pieces that hold items on shelves or a top, as data. The dropped
// item's world box W x H and its bottom centre P, taken into the piece's units, decide:
//   1. the item is taken within the size limits, with P in the x window;
//   2. the band is the first (top down) whose floor P.y passes; none: not taken;
//   3. P is clamped to the band's y range and to the x range that keeps the item the
//      margin inside the piece (crossed bounds give their middle);
//   4. the item is placed with its bottom centre at P, then the rule's sound plays.
struct ShelfRule {
    struct Band {
        double from;          // P.y must exceed this (or reach it, when inclusive)
        bool inclusive;
        double minY, maxY;    // the clamp of P.y
    };
    std::optional<double> maxW, maxH;  // W < maxW, H < maxH
    // W and H are measured on this share of the box (P stays the full box's).
    double sizeFactor = 1;
    // The x window: P.x - k W/2 > lo and P.x + k W/2 < hi, hi counted from the piece's
    // width when hiFromWidth (k = windowHalf).
    double lo = 0, hi = 0;
    bool hiFromWidth = true;
    double windowHalf = 0;
    std::vector<Band> bands;
    // The x clamp [W/2 + clampLo, clampHi - W/2], clampHi counted from the width when
    // clampFromWidth.
    double clampLo = 0, clampHi = 0;
    bool clampFromWidth = true;
    // The anchor offset added before the clamp (the clamp then bounds the anchor).
    bool offsetBeforeClamp = false;
    double high = 20;
    // The item's depth among the piece's children follows its height on the piece: the
    // lower one is drawn in front.
    bool depthByY = false;
    bool noSnd = false;
    const char* sound = nullptr;

    // Where a drop measured so would lie (in the piece's units, bottom centre, or the
    // anchor when the offset comes first), or nothing when it is not taken; cw is the
    // piece's width.
    std::optional<engine::Vec2> target(engine::Vec2 p, double w, double h, double cw,
                                       std::optional<engine::Vec2> offset = std::nullopt) const;
    // Places the item on the piece by the rule (a child of the piece, saved there);
    // false when it is not taken.
    bool place(StaticNode& piece, DynamicNode& node) const;
};

}  // namespace common
