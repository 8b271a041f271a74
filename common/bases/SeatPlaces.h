#pragma once

#include <cstddef>
#include <vector>

#include "common/registry/HostPieceTraits.h"
#include "engine/Node.h"

namespace common {

class DynamicNode;
class RoleNode;
class StaticNode;

// The places of a seat piece, side by side across its width, read from what the piece
// holds: the one rule of the seats (S_baseSeat, the seat items' seats and the movable
// furniture that seats, BaseHostFurniture). A place counts as taken through the children
// the piece holds, so a seat saves nothing of its own.
class SeatPlaces {
public:
    // A seat without a count of places has one for every kPlaceWidth of its width.
    static constexpr double kPlaceWidth = 90;
    // A drop this far below the seat's bottom still reaches it.
    static constexpr double kReachBelow = 60;

    SeatPlaces(StaticNode& piece, const HostPieceTraits& traits) : _piece(piece), _traits(traits) {}

    std::size_t count() const;
    // Where the middle of a sitter's bottom edge goes on place i (before its drop).
    engine::Vec2 point(std::size_t i) const;
    std::vector<bool> taken() const;
    // The free place for a drop at x (seat units), or count() when all are taken.
    std::size_t freeFor(double x) const;
    // A standing character (or, when the traits lets it, an item) let go over the seat
    // takes a free place; false when it is not taken.
    bool take(DynamicNode& node);
    // Sits every character the piece holds (after a restore).
    void sitHeld();
    // A character lifted off the seat stands up.
    static void standUp(DynamicNode& node);

private:
    std::size_t placeAtX(double x) const;
    StaticNode& _piece;
    const HostPieceTraits& _traits;
};

}  // namespace common
