#include "common/bases/D_baseSeatItem.h"

#include "common/bases/S_baseSeat.h"
#include "common/layers/BaseMainLayer.h"
#include "common/objects/RoleNode.h"
#include "common/tool/ZimoTool.h"

namespace common {

void D_baseSeatItem::ctor(const nlohmann::json& params) {
    GenericItem::ctor(params);
    _canPlaceRole = true;
}

void D_baseSeatItem::loadOther() {
    GenericItem::loadOther();
    _seat = std::make_shared<S_baseSeat>();
    _seat->configure(_traits);
    _seat->_typeName = "S_baseSeat";
    _seat->_size = _size;
    _seat->_ignoreTouch = true;
    _seat->setAnchorPoint({0, 0});
    _seat->setContentSize(getContentSize());
    _seat->setPosition({0, 0});
    addChild(_seat, 1);
    ZimoTool::instance().addBuilt(_seat);
}

void D_baseSeatItem::initData() {
    if (!_seat) return;
    // From now on the item's table index names its seat: characters saved on it come back
    // to the item (built before its seat holds anything) and move onto the seat here.
    _seat->_tblIndex = _tblIndex;
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer(); layer && _tblIndex != 0)
        layer->_roleStaticNode[_tblIndex] = _seat;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto role = std::dynamic_pointer_cast<RoleNode>(c);
        if (!role || !role->isRole()) continue;
        role->changeParent(_seat.get(), role->getLocalZOrder());
        // Saved on the seat: a character the layout placed in the item joins the
        // character table, tied to the seat by the table index.
        ZimoTool::instance().saveData(*role, role->getPosition(), _seat.get());
    }
    _seat->seatHeldRoles();
}

}  // namespace common
