#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall::gamingshop {

// A bench of the arcade: it seats standing characters and holds items, one per seat.
// Variants 1, 4 and 6 have two seats, the others one. The seats are counted afresh from
// the bench's children at every drop, so what was left on it holds its seat next visit.
class S_chair : public common::StaticNode {
public:
    // The drop band (bench units); every variant uses the band of variant 1.
    static constexpr double kBandMinX = 50, kBandMaxX = 200, kBandMinY = 45, kBandMaxY = 70;
    static constexpr double kBandMiddle = (kBandMinX + kBandMaxX) / 2;

    std::string TAG() const override { return "S_chair"; }
    void ctor(const nlohmann::json& params) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& role) override;

    // The seat (1 or 2) of a child standing at x.
    int seatOf(double x) const;
    void resetSeats();
    // (parent, point): the bench and the seat point when the seat is taken, else no parent.
    using Placement = std::pair<common::StaticNode*, engine::Vec2>;
    Placement dealWithRoleNode(common::StaticNode* parent, engine::Vec2 point, common::DynamicNode& role);
    Placement dealWithDynamicNode(common::StaticNode* parent, engine::Vec2 point, common::DynamicNode& item);

    int seatCount() const { return static_cast<int>(_seats.size()); }
    // One flag per seat: 0 free, 1 taken.
    std::vector<int> _seats;
};

}  // namespace korvel_mall::gamingshop
