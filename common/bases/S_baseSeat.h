#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/bases/SeatPlaces.h"
#include "common/objects/StaticNode.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// Chairs, stools, sofas, benches and the seats of every kind: a standing character let
// go over a free place sits down there, at the seat line (seatAt of the picture's
// height) lowered by its sitting drop; an item takes a free place the same way. The
// places are side by side across the width (SeatPlaces), a drop taking the one under
// the middle of its bottom edge, or the nearest free one. A character restored on the
// seat sits again, and one lifted off it stands up and frees its place. babiesOnly seats
// take babies and no other character.
class S_baseSeat : public StaticNode {
public:
    S_baseSeat();
    std::string TAG() const override { return "S_baseSeat"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void loadDisplay() override;
    void initData() override;

    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(DynamicNode& node) override;

    SeatPlaces places() { return {*this, _traits}; }
    std::vector<bool> takenSeats() { return places().taken(); }
    // Sits every character it holds (after a restore).
    void seatHeldRoles() { places().sitHeld(); }

    HostPieceTraits _traits;
};

}  // namespace common
