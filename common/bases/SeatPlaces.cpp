/*
 * Divides a seat piece's width into equal places and finds a free one for each drop. take checks
 * the reach and the kind of node, asks freeFor for a place and sets the node down there. Occupancy
 * is worked out from the children's x positions at each call. The object holds only references, so
 * the piece and its traits must outlive it.
 */
#include "common/bases/SeatPlaces.h"

#include <algorithm>
#include <cmath>

#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/Tool.h"

namespace common {

std::size_t SeatPlaces::count() const {
    if (_traits.seats >= 1) return static_cast<std::size_t>(_traits.seats);
    // A width of 200 gives floor(2.22) = 2 places; a width of 50 still gives one.
    return static_cast<std::size_t>(std::max(1.0, std::floor(_piece.getContentSize().width / kPlaceWidth)));
}

engine::Vec2 SeatPlaces::point(std::size_t i) const {
    const engine::Size s = _piece.getContentSize();
    const double step = s.width / static_cast<double>(count());
    // Places are centred in their shares: two on a width of 200 lie at x 50 and 150.
    return {step * (static_cast<double>(i) + 0.5), s.height * _traits.seatAt};
}

std::size_t SeatPlaces::placeAtX(double x) const {
    const double w = _piece.getContentSize().width;
    if (w <= 0) return 0;
    const auto n = static_cast<double>(count());
    // Clamped so that a drop on or past an edge gets the end place: with two places on 200, x 200
    // gives 2, cut to 1. taken relies on this to stay inside its vector.
    return static_cast<std::size_t>(std::clamp(std::floor(x / w * n), 0.0, n - 1));
}

std::vector<bool> SeatPlaces::taken() const {
    std::vector<bool> out(count(), false);
    for (const auto& c : _piece.getChildren()) {
        auto* o = dynamic_cast<const SceneObject*>(c.get());
        if (o && (o->isItem() || o->isRole())) out[placeAtX(o->getPositionX())] = true;
    }
    return out;
}

std::size_t SeatPlaces::freeFor(double x) const {
    const std::vector<bool> t = taken();
    const auto want = static_cast<double>(placeAtX(x));
    std::size_t best = count();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!t[i] && (best == count() ||
                      std::abs(static_cast<double>(i) - want) < std::abs(static_cast<double>(best) - want)))
            best = i;
    return best;
}

bool SeatPlaces::take(DynamicNode& node) {
    const engine::Vec2 p = _piece.referencePoint(node);
    if (!over(p, _piece.getContentSize().width, kReachBelow)) return false;
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (role && node.isRole()) {
        // Only a standing character (status 1) may sit down.
        if (role->_status != 1 || (_traits.babiesOnly && !role->isBaby())) return false;
    } else if (!node.isItem() || !_traits.takesItems) {
        return false;
    }
    const std::size_t seat = freeFor(p.x);
    if (seat >= count()) return false;
    engine::Vec2 at = point(seat);
    // sitAction changes the character's pose, so it waits until a place is certain; a refused
    // character keeps its pose.
    if (role) at.y -= role->sitAction();
    _piece.placeBottomAt(node, at);
    return true;
}

bool SeatPlaces::over(engine::Vec2 p, double width, double reachBelow, bool strictEdges) {
    // There is no upper limit: a point at any height above the seat counts.
    if (p.y < -reachBelow) return false;
    return strictEdges ? p.x > 0 && p.x < width : p.x >= 0 && p.x <= width;
}

RoleNode* SeatPlaces::singleSitter(const StaticNode& seat, DynamicNode& node, bool free, double width) {
    if (!free || !node.isRole()) return nullptr;
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (!role || !over(seat.referencePoint(node, true), width, 0, true)) return nullptr;
    return role;
}

// Shifts the seat point by the offset between the node's bottom centre and its own anchor, so
// nodes with different anchors sit alike.
engine::Vec2 SeatPlaces::anchored(const DynamicNode& node, engine::Vec2 seatPoint) {
    return seatPoint + Tool::getChangeAnchorOffset(node, {0.5, 0});
}

void SeatPlaces::sitHeld() {
    // Characters are posed where they are; the drop sitAction returns is not applied here.
    for (const auto& c : _piece.getChildren())
        if (auto* role = dynamic_cast<RoleNode*>(c.get()); role && role->isRole()) role->sitAction();
}

void SeatPlaces::standUp(DynamicNode& node) {
    // Items can hold places too, so a node that is no character is passed over.
    if (auto* role = dynamic_cast<RoleNode*>(&node)) role->standUp();
}

}  // namespace common
