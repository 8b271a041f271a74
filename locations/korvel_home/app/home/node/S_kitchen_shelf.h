#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// The utensil rack on the wall above the worktop (the worktop's child): a top board for
// small items and three hooks below it. Utensils dropped below the board hang on the free
// hook nearest to them; what the rack does not take goes to its parent's drop rule.
//
// Positions are the rack's own units, origin at its lower left corner.
class S_kitchen_shelf : public common::StaticNode {
public:
    static constexpr engine::Size kSize{120, 120};
    // The hooks' x, in the order they are filled on a tie, and the hanging point's y.
    static constexpr std::array<double, 3> kSlotX{20, 63, 105};
    static constexpr double kHangY = 19.6;
    // A child within this distance of a hook's x hangs there.
    static constexpr double kSlotReach = 8;
    // The board: items lower than kBoardMaxHeight dropped above kBoardAboveY lie on it.
    static constexpr double kBoardMaxHeight = 66, kBoardAboveY = 30;
    static constexpr double kBoardMinX = 14, kBoardMinY = 48, kBoardMaxY = 52;
    // Children below the board hang on the hooks, in front of the body.
    static constexpr double kHangingBelow = 48;
    static constexpr double kHangingDepth = 1;
    static constexpr double kMovingDepth = 1500;
    static constexpr double kRise = 10;
    static constexpr double kRiseTime = 0.2;
    static constexpr double kSettleTime = 0.05;
    static constexpr double kSwingStagger = 0.05;
    static constexpr double kSwingAmplitude = 0.7;

    std::string TAG() const override { return "S_kitchen_shelf"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // Hangs the item on the free hook nearest to it; false when it is outside the rack's
    // width or every hook is taken (the caller then deals with it).
    bool placeNodeToShelf(common::DynamicNode& node);
    // Recounts which hooks hold something.
    void resetSeats();
    // The free hook nearest to x (the first on a tie), or nothing.
    std::optional<std::size_t> vacancyCheck(double x) const;
    void shakeShelf();

    std::array<int, 3> _vacancys{0, 0, 0};
    bool _shakeing = false;
};

}  // namespace korvel_home
