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

    // Whether a drop's reference point (seat units) lies over a seat of the width: across
    // it (its edges too, unless strictEdges) and at most reachBelow under its bottom.
    static bool over(engine::Vec2 p, double width, double reachBelow, bool strictEdges = false);
    // The one place of a ride or a chair with a single sitter (the arcade's racing bike,
    // massage and VR chairs and sweet machine): the character it takes when it is free and
    // the middle of the bottom of the character's drop box lies strictly inside the width
    // and not below the bottom; nullptr otherwise (the piece sends the node on).
    static RoleNode* singleSitter(const StaticNode& seat, DynamicNode& node, bool free, double width);
    // The position that puts node's bottom centre on a seat point (its anchor offset
    // added), for placeNode.
    static engine::Vec2 anchored(const DynamicNode& node, engine::Vec2 seatPoint);

private:
    std::size_t placeAtX(double x) const;
    StaticNode& _piece;
    const HostPieceTraits& _traits;
};

}  // namespace common
