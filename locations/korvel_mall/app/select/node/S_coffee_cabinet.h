#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseDoor2.h"

namespace korvel_mall {

// The café's glass-fronted counter cabinet: small items go on its counter top, and
// behind whichever sliding door is open, onto that compartment's lower or upper shelf.
// Everything else drops to the floor. The closed doors shield what stands behind them.
class S_coffee_cabinet : public common::S_baseDoor2 {
public:
    static constexpr double kCounterY = 130;
    static constexpr double kCounterHigh = 110;
    static constexpr double kShelfHigh = 60;
    static constexpr double kInnerLeft = 200;
    static constexpr double kInnerMid = 300;
    static constexpr double kInnerRight = 400;
    static constexpr double kShelfSplit = 55;
    static constexpr double kLowerShelfY = 25;
    static constexpr double kUpperShelfY = 85;
    static constexpr int kShelfZ = 80;
    static constexpr int kBehindDoorsZ = 60;

    // Where a dropped item goes: its bottom-middle point and depth.
    struct Spot {
        engine::Vec2 pos;
        double z = 0;
    };

    std::string TAG() const override { return "S_coffee_cabinet"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void playClickSound() override;
    // What stands on an inner shelf is shut away while its compartment's door is
    // closed: a touch there reaches the door.
    bool canTakeOut(const common::DynamicNode& node) const override;

    // The rule on its own: p the middle of the item's bottom edge in the cabinet's
    // units, w and h its size, boxWidth the cabinet's width on screen, openStatus the
    // doors'. Nothing when the cabinet does not take it.
    static std::optional<Spot> dropSpot(engine::Vec2 p, double w, double h, double boxWidth, int openStatus);
};

}  // namespace korvel_mall
