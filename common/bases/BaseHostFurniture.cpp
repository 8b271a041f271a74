/*
 * Each hook looks up the family in _traits when it is called and leaves seats, surfaces and lamps
 * to their helpers, so configure has to run before the other hooks.
 */
#include "common/bases/BaseHostFurniture.h"

#include <vector>

#include "common/bases/S_baseSurface.h"
#include "common/bases/S_baseSwitchLamp.h"
#include "common/bases/SeatPlaces.h"
#include "common/objects/DynamicNode.h"

namespace common {

void BaseHostFurniture::configure(const HostPieceTraits& traits) {
    _traits = traits;
    // A seat holds characters: a table index ties its sitters to it between visits.
    if (traits.family == HostFamily::Seat) _canPlaceRole = true;
}

void BaseHostFurniture::initData() {
    if (_traits.family == HostFamily::Seat) SeatPlaces(*this, _traits).sitHeld();
}

std::optional<bool> BaseHostFurniture::forwardLogic(DynamicNode& node, bool) {
    switch (_traits.family) {
        case HostFamily::Surface: return S_baseSurface::take(*this, _traits, node);
        case HostFamily::Seat: return SeatPlaces(*this, _traits).take(node);
        // A plain false and not an empty result: staticJudgeNode reads an empty one as taken, and
        // the thing would not go to the floor.
        default: return false;
    }
}

void BaseHostFurniture::roleTouchBegan(DynamicNode& node) {
    if (_traits.family == HostFamily::Seat) SeatPlaces::standUp(node);
}

bool BaseHostFurniture::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    if (_traits.family != HostFamily::Lamp) return false;
    _lit = !_lit;
    S_baseSwitchLamp::show(*this, _lit, _traits);
    return true;
}

void BaseHostFurniture::deleteJudgeRole() {
    // Loops over a copy of the child list, since placeFloor may move a child out of this piece
    // while the loop runs.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* thing = dynamic_cast<DynamicNode*>(c.get()); thing && (thing->isItem() || thing->isRole()))
            thing->placeFloor();
}

}  // namespace common
