#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "common/registry/HostPieceSpec.h"

namespace common {

class RoleNode;

// Chairs, stools, sofas, benches and the seats of every kind: a standing character let
// go over a free place sits down there, at the seat line (seatAt of the picture's
// height) lowered by its sitting drop; an item takes a free place the same way. The
// places (seats) are side by side across the width, a drop taking the one under the
// middle of its bottom edge, or the nearest free one. A place counts as taken only
// through the children the seat holds, so the seat saves nothing of its own; a character
// restored on the seat sits again, and one lifted off it stands up and frees its place.
// babiesOnly seats take babies and no other character.
class S_baseSeat : public StaticNode {
public:
    // A drop this far below the seat's bottom still reaches it.
    static constexpr double kReachBelow = 60;

    S_baseSeat();
    std::string TAG() const override { return "S_baseSeat"; }
    void configure(const HostPieceSpec& spec) { _spec = spec; }
    void loadDisplay() override;
    void initData() override;

    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(DynamicNode& node) override;

    // A seat without a count of places has one for every kPlaceWidth of its width.
    static constexpr double kPlaceWidth = 90;
    std::size_t seatCount() const;
    // Where the middle of a sitter's bottom edge goes on place i (before its drop).
    engine::Vec2 seatPoint(std::size_t i) const;
    // The places taken now, by the children the seat holds.
    std::vector<bool> takenSeats() const;
    // The free place for a drop at x (seat units), or seatCount() when all are taken.
    std::size_t freeSeatFor(double x) const;
    // Sits every character it holds (after a restore).
    void seatHeldRoles();

    HostPieceSpec _spec;

private:
    std::size_t seatAtX(double x) const;
};

}  // namespace common
