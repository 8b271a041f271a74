/*
 * Publishes the gate to the main layer and takes characters in as its children.
 */
#include "locations/korvel_mall/app/select/node/S_door1.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {

void S_door1::initData() {
    if (Main* m = Main::current()) m->_mallGate = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_door1::holdRole(common::DynamicNode& role) {
    role.changeParent(this, kInsideZ);
    // Must follow changeParent: half the gate's width is a position in the gate's own units.
    role.setPosition(getContentSize().width / 2, 0);
}

}  // namespace korvel_mall
