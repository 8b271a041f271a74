/*
 * Makes the door known to the main layer while it loads, so the layer can reach it later through
 * _door.
 */
#include "locations/korvel_mall/com/node/S_door.h"

#include "common/layers/BaseMainLayer.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall {

void S_door::loadOther() {
    common::GenericStatic::loadOther();
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer())
        layer->_door = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_door::openDoor() { _isOpen = true; }

}  // namespace korvel_mall
