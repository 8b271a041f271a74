/*
 * Keeps the elevator's passengers as siblings standing in front of it, not as its children, and
 * recognises them later by position. A drop puts the character at cabinPoint(); when a floor is
 * chosen, roleChangeFloor() finds those for whom inCabin() holds and rewrites their records.
 */
#include "locations/korvel_mall/app/select/node/S_elevator.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/PlaceParams.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {
namespace {
// Where a character stands in the cabin, in the elevator's units.
constexpr double kCabinY = 20;
}  // namespace

void S_elevator::initData() {
    if (Main* m = Main::current())
        m->_elevator = std::static_pointer_cast<S_elevator>(shared_from_this());
}

engine::Vec2 S_elevator::cabinPoint() const {
    const engine::Rect box = getBoundingBox();
    // A box from x 100 to 300 with its bottom at 50 gives (200, 70).
    return {box.midX(), box.minY() + kCabinY};
}

bool S_elevator::inCabin(const engine::Node& role) const {
    // The box and the position are both in the parent's units, so they can be compared only under
    // one parent.
    if (role.getParent() != getParent()) return false;
    const engine::Rect box = getBoundingBox();
    const engine::Vec2 p = role.getPosition();
    return p.x >= box.minX() && p.x <= box.maxX() && p.y >= box.minY() && p.y <= box.maxY();
}

bool S_elevator::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isRole() || !getParent()) return false;
    // The character stands in the cabin, on the floor in front of the elevator's back.
    common::PlaceParams p;
    p.pos = cabinPoint();
    p.z = getLocalZOrder() + 1;
    node.placeNode(getParent(), p);
    return true;
}

void S_elevator::openDoor() { _isOpen = true; }

void S_elevator::closeDoor() { _isOpen = false; }

void S_elevator::autoCloseAction() {
    // The weak pointer lets the elevator be destroyed before the delay ends.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak] {
        if (auto self = std::dynamic_pointer_cast<S_elevator>(weak.lock())) self->closeDoor();
    }, kAutoCloseDelay);
}

void S_elevator::roleChangeFloor(int floor) {
    engine::Node* parent = getParent();
    if (!parent) return;
    // Iterates over a copy, so changes to the parent's child list cannot invalidate the loop.
    for (const auto& child : std::vector<engine::NodePtr>(parent->getChildren())) {
        auto* role = dynamic_cast<common::DynamicNode*>(child.get());
        if (!role || !role->isRole() || !role->_myInfo || !inCabin(*role)) continue;
        role->_myInfo->setNowIndex(floor);
        common::ZimoTool::instance().markDirty(role);
    }
}

}  // namespace korvel_mall
