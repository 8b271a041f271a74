#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "common/registry/HostPieceTraits.h"
#include "common/tool/ShelfRule.h"

namespace common {

// A piece with a top that things stand on: desks, tables, cabinets, shelves, racks,
// counters and display cases. An item let go over the piece is put on its top: the
// middle of its bottom edge lands in the band between bandFrom and bandTo of the
// picture's height (shares from its bottom), clamped so the item stays inside the
// piece's width, with a depth by its height in the band (the lower one in front). A
// piece with shelves inside puts it on the highest shelf floor below the drop instead. It
// stays the piece's child, so it is saved there and comes back there. A full surface
// (capacity) and characters are refused: the next piece or the floor gets them.
//
// Doors the surface holds (S_baseSwingDoor children) shield what stands behind them: an
// item whose middle lies behind a closed door cannot be taken out.
class S_baseSurface : public StaticNode {
public:
    // A drop this far below the piece's bottom still reaches its top.
    static constexpr double kReachBelow = 40;
    static constexpr double kHop = 10;
    // How high above a shelf floor an item may stand (its depth band).
    static constexpr double kShelfSpan = 8;

    std::string TAG() const override { return "S_baseSurface"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void loadDisplay() override;

    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    bool canTakeOut(const DynamicNode& node) const override;

    // The rule the piece's picture gives: one band over its top part, or a band a shelf.
    ShelfRule rule() const { return ruleFor(_traits, getContentSize().height); }
    static ShelfRule ruleFor(const HostPieceTraits& traits, double height);
    // Puts an item on the piece by its traits' rule (within its capacity); false when it is
    // not taken.
    static bool take(StaticNode& piece, const HostPieceTraits& traits, DynamicNode& node);
    // How many items a piece holds now.
    static int itemsOn(const StaticNode& piece);
    // How many items stand on it now.
    int itemCount() const { return itemsOn(*this); }

    HostPieceTraits _traits;
};

}  // namespace common
