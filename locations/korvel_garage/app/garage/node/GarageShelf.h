#pragma once

#include <optional>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The drop rule the garage's shelves share, as data. The dropped item's world box
// W x H and its bottom centre P, taken into the shelf's units, decide:
//   1. only items are taken, within the size limits, with P in the x window;
//   2. the band is the first (top down) whose floor P.y passes; none: not taken;
//   3. P is clamped to the band's y range and to the x range that keeps the item the
//      margin inside the shelf (crossed bounds give their middle);
//   4. the item is placed with its bottom centre at P, then the shelf's sound plays.
// An item that is not taken goes to the floor. Every drop offered is handled.
struct ShelfRule {
    struct Band {
        double from;          // P.y must exceed this (or reach it, when inclusive)
        bool inclusive;
        double minY, maxY;    // the clamp of P.y
    };
    std::optional<double> maxW, maxH;  // W < maxW, H < maxH
    // W and H are measured on this share of the box (P stays the full box's).
    double sizeFactor = 1;
    // The x window: P.x - k W/2 > lo and P.x + k W/2 < hi, hi counted from the shelf's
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
    bool noSnd = false;
    const char* sound = nullptr;
};

// A garage shelf: taps pass through it, items on it are picked up as usual, and what
// is dropped on it is placed by its rule or sent to the floor.
class GarageShelf : public common::StaticNode {
public:
    void ctor(const nlohmann::json& params) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // Where a drop measured so would lie (in the shelf's units, bottom centre, or the
    // anchor when the offset comes first), or nothing when it is not taken.
    static std::optional<engine::Vec2> ruleTarget(const ShelfRule& rule, engine::Vec2 p, double w, double h, double cw,
                                                  std::optional<engine::Vec2> offset = std::nullopt);

protected:
    virtual const ShelfRule& rule() const = 0;
    // False sends the item to the floor before the rule is tried.
    virtual bool accepts(common::DynamicNode& node) const { return node.isItem(); }
    // Sends what the shelf does not take to the floor.
    virtual void toFloor(common::DynamicNode& node) { node.placeFloor(); }
    // A picture that hangs from its top edge and swells and settles for ever, at its own
    // pace (0.8 to 1.5 s each way, drawn once).
    static void pulse(engine::Sprite& picture);
    // Places the item on the shelf by the rule; false when not taken.
    bool placeByRule(common::DynamicNode& node);
};

}  // namespace korvel_garage
