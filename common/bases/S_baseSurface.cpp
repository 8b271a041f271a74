/*
 * Builds drop bands from a piece's traits and lets ShelfRule place items in them. ruleFor, take
 * and itemsOn are static, so a piece of another class can use the same rule by passing itself and
 * its traits. No tally of items is kept: the children are counted at each drop.
 */
#include "common/bases/S_baseSurface.h"

#include <iterator>

#include "common/bases/S_baseSwingDoor.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"

namespace common {

void S_baseSurface::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

// Without shelves there is one band: h 200 with shares 0.5 and 0.8 gives 100 to 160.
ShelfRule S_baseSurface::ruleFor(const HostPieceTraits& traits, double h) {
    ShelfRule r;
    r.lo = 0;
    r.hi = 0;
    r.windowHalf = 0;
    if (traits.shelves.empty()) {
        r.bands = {{-kReachBelow, true, traits.bandFrom * h, traits.bandTo * h}};
    } else {
        // Top down: a drop whose bottom is at or above a floor stands on it.
        for (auto it = traits.shelves.rbegin(); it != traits.shelves.rend(); ++it) {
            // With floors listed as 20 and 80, the bands are 80 to 88, then 20 to 28. Only the
            // lowest reaches down to -40, so a drop under it still lands there.
            const bool lowest = std::next(it) == traits.shelves.rend();
            r.bands.push_back({lowest ? -kReachBelow : *it, true, *it, *it + kShelfSpan});
        }
    }
    r.high = kHop;
    r.depthByY = true;
    r.sound = traits.takeSound;
    return r;
}

int S_baseSurface::itemsOn(const StaticNode& piece) {
    int n = 0;
    for (const auto& c : piece.getChildren())
        if (auto* o = dynamic_cast<const SceneObject*>(c.get()); o && o->isItem()) ++n;
    return n;
}

bool S_baseSurface::take(StaticNode& piece, const HostPieceTraits& traits, DynamicNode& node) {
    if (!node.isItem()) return false;
    // An item already on the piece skips the limit, so it can be shifted about on a full surface.
    // A capacity of 0 sets no limit.
    if (traits.capacity > 0 && node.getParent() != &piece && itemsOn(piece) >= traits.capacity) return false;
    return ruleFor(traits, piece.getContentSize().height).place(piece, node);
}

bool S_baseSurface::staticJudgeNode(DynamicNode& node, bool) { return take(*this, _traits, node); }

// Both boxes are in world space, so the item's parent does not matter. Hidden and open doors
// shield nothing.
bool S_baseSurface::canTakeOut(const DynamicNode& node) const {
    const engine::Vec2 middle = node.getWorldBoundingBox().center();
    for (const auto& c : getChildren())
        if (auto* door = dynamic_cast<const S_baseSwingDoor*>(c.get());
            door && door->isVisible() && !door->isOpen() && door->getWorldBoundingBox().containsPoint(middle))
            return false;
    return true;
}

}  // namespace common
