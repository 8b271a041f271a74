#include "locations/korvel_mall/app/select/node/S_elevator.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/PlaceParams.h"
#include "common/records/Params.h"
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

bool S_elevator::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isRole()) return false;
    common::PlaceParams p;
    p.pos = engine::Vec2{getContentSize().width / 2, kCabinY};
    p.z = 1;
    common::ZimoTool::instance().placeNode(&node, this, p);
    return true;
}

void S_elevator::openDoor() { _isOpen = true; }

void S_elevator::closeDoor() { _isOpen = false; }

void S_elevator::autoCloseAction() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak] {
        if (auto self = std::dynamic_pointer_cast<S_elevator>(weak.lock())) self->closeDoor();
    }, kAutoCloseDelay);
}

void S_elevator::roleChangeFloor(int floor) {
    engine::Node* parent = getParent();
    if (!parent) return;
    const engine::Vec2 place = parent->convertToNodeSpace(convertToWorldSpace({getContentSize().width / 2, kCabinY}));
    for (const auto& child : getChildren()) {
        auto* role = dynamic_cast<common::DynamicNode*>(child.get());
        if (!role || !role->isRole() || !role->_myInfo) continue;
        common::Record& r = *role->_myInfo;
        r.setNowIndex(floor);
        r.clearParentId();
        r.params["position"] = common::Params::fromPoint(place);
        r.params["z"] = getLocalZOrder() + 1;
        common::ZimoTool::instance().markDirty(role);
    }
}

}  // namespace korvel_mall
