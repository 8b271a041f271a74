#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// A wall on which small things are pinned at a random tilt: the drop rule with the
// dropped thing's box (its children included, in screen units: width w, height h) and
// its middle p in the wall's units. What it takes is clamped into a pinning area,
// turned to a random whole tilt from -30 to 30 degrees and pinned at z 1, and receives no
// drops while pinned; picked up again it stands straight and takes drops again. What it
// refuses falls straight down to the floor.
//
// The walls of the mall differ only in the numbers of a Rule, so each wall is this base
// with its own Rule; nothing of the rule is copied.
class BasePhotowall : public common::StaticNode {
public:
    struct Rule {
        // Categories it takes (empty: any item).
        std::set<std::string> categories;
        // Takes a thing only below these sizes (screen units).
        double maxWidth = 105;
        double maxHeight = 100;
        // The lowest y of the middle it takes (exclusive), and whether the middle must lie
        // below the wall's top; none: no height test.
        std::optional<double> minMiddleY;
        // Flowers ("d_flower") are taken wherever and however large, and stilled.
        bool takesEveryFlower = false;
        // The pinning area: x from left + w/2 to right - w/2; y from bottom (+ h/2 when
        // bottomHalfHeight) to top - h/2.
        double left = 0;
        double right = 0;
        double bottom = 0;
        bool bottomHalfHeight = false;
        double top = 0;
        // The things of the layout on it at build: made no drop targets, z 1, flowers
        // stilled; otherwise left as they are.
        bool pinsLayoutThings = false;
        // A refused thing is first brought to its scene scale (_size x KORVEL_BG_SCALE2).
        bool scalesRefused = false;
    };

    static constexpr int kMaxTilt = 30;
    static constexpr double kPinZ = 1;

    std::string TAG() const override { return "BasePhotowall"; }

    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // Puts a refused thing straight down on the floor point below it.
    void placeFloorStraight(common::DynamicNode& node);

    virtual const Rule& rule() const = 0;
};

}  // namespace korvel_mall
