/*
 * Sorts drops into skates, which take one of three slots, and other things, which follow the shelf
 * rule or go to the floor. The slot marks in _posInfo are not saved: initData rebuilds them from
 * the children, placeSkete sets one when it grants a slot, and nodeTouchBegan clears it when the
 * skate is picked up. A slot is always found from an x position through getPlacePos, so marking
 * and clearing agree as long as a skate lies at its slot.
 */
#include "locations/korvel_garage/app/garage/node/S_skate_shelf.h"

#include <cmath>

#include "common/records/Params.h"
#include "locations/korvel_garage/app/garage/node/D_skate.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

namespace korvel_garage {

// Items other than skates: 0 < P.x < cw; P.y > 20 -> [40, 60]; 5 inside each end.
const ShelfRule S_skate_shelf::kRule = [] {
    ShelfRule r;
    r.bands = {{20, false, 40, 60}};
    r.clampLo = r.clampHi = 5;
    r.high = 10;
    return r;
}();

void S_skate_shelf::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = "s_skate_shelf";
    _imgName = "garage/static/skate_shelf/1.png";
    // Kept for the record only: the skates are counted on the shelf itself.
    _skateNum = common::Params::integer(params, "skateNum", 0);
}

void S_skate_shelf::loadOther() {
    _body = engine::Sprite::create("garage/static/skate_shelf/2.png");
    _body->setPosition({getContentSize().width / 2, 195});
    addChild(_body);
}

void S_skate_shelf::initData() {
    // Cleared first, so that a repeated call leaves no stale marks.
    _posInfo = {0, 0, 0};
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->_categoryName == kSkate)
            setPosInfo(getPlacePos(o->getPosition()).second, 1);
}

engine::Rect S_skate_shelf::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows, the origin stays: a shelf 100 high takes drops up to 350 above its
    // base.
    box.size.height *= 3.5;
    return box;
}

bool S_skate_shelf::accepts(common::DynamicNode& node) const {
    return node.isItem() && node._categoryName != D_vehicle::kCategory;
}

int S_skate_shelf::skateNum() const {
    int n = 0;
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->_categoryName == kSkate) ++n;
    return n;
}

std::pair<engine::Vec2, int> S_skate_shelf::getPlacePos(engine::Vec2 pos) {
    int best = 0;
    // The strict comparison keeps the lower slot on a tie: x = 120 is 50 away from both 70 and 170
    // and gives slot 1, while x = 130 gives slot 2. The height plays no part.
    for (int i = 1; i < kSlots; ++i)
        if (std::abs(kSlot[i].x - pos.x) < std::abs(kSlot[best].x - pos.x)) best = i;
    return {kSlot[best], best + 1};
}

void S_skate_shelf::setPosInfo(int index, int value) {
    // Slot numbers start at 1 and the array at 0; a number outside 1 to 3 is ignored.
    if (index >= 1 && index <= kSlots) _posInfo[index - 1] = value;
}

// A granted slot is marked at once, before the skate lies there, so the caller must go on to place
// it. A drop at (160, 120) gets the point (170, 80) if slot 2 is free; if it is taken the skate is
// refused, even with slots 1 and 3 empty.
std::pair<common::StaticNode*, engine::Vec2> S_skate_shelf::placeSkete(engine::Vec2 pos, common::DynamicNode&) {
    const double cw = getContentSize().width;
    if (!(pos.x > 0 && pos.x < cw && pos.y > kSlotFloor && skateNum() < kSlots)) return {nullptr, pos};
    auto [point, slot] = getPlacePos(pos);
    // The nearest slot only: a taken one refuses the skate.
    if (_posInfo[slot - 1] != 0) return {nullptr, pos};
    setPosInfo(slot, 1);
    return {this, point};
}

// Returns true on every path, since a refused thing has already been sent to the floor.
bool S_skate_shelf::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._categoryName != kSkate) {
        if (!accepts(node) || !placeByRule(node)) toFloor(node);
        return true;
    }
    auto* skate = dynamic_cast<D_skate*>(&node);
    auto [holder, point] = placeSkete(referencePoint(node), node);
    if (!holder) {
        if (skate) skate->changeState(2);
        toFloor(node);
        return true;
    }
    if (skate) skate->changeState();
    common::PlaceParams params;
    params.pos = point;
    params.high = 10;
    node.placeNode(this, params);
    return true;
}

void S_skate_shelf::nodeTouchBegan(common::DynamicNode& node) {
    if (node._categoryName != kSkate) return;
    if (auto* skate = dynamic_cast<D_skate*>(&node)) skate->changeState();
    // Uses the position the skate still has on the shelf to find which slot to free.
    setPosInfo(getPlacePos(node.getPosition()).second, 0);
}

}  // namespace korvel_garage
