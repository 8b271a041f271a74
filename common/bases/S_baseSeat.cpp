/*
 * Hands each drop and each restored character to a SeatPlaces built anew from this piece and its
 * traits, so the seat itself stores no list of taken places.
 */
#include "common/bases/S_baseSeat.h"

#include "common/objects/generic/DefaultPicture.h"

namespace common {

S_baseSeat::S_baseSeat() { _canPlaceRole = true; }

void S_baseSeat::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

void S_baseSeat::initData() { seatHeldRoles(); }

bool S_baseSeat::staticJudgeNode(DynamicNode& node, bool) { return places().take(node); }

void S_baseSeat::roleTouchBegan(DynamicNode& node) { SeatPlaces::standUp(node); }

}  // namespace common
