#include "common/bases/D_baseSeatItem.h"

#include "common/bases/S_baseSeat.h"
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
    _seat->configure(_spec);
    _seat->_typeName = "S_baseSeat";
    _seat->_size = _size;
    // The seat shares the item's table index: a character saved on it names the item.
    _seat->_tblIndex = _tblIndex;
    _seat->_ignoreTouch = true;
    _seat->setAnchorPoint({0, 0});
    _seat->setContentSize(getContentSize());
    _seat->setPosition({0, 0});
    addChild(_seat, 1);
    ZimoTool::instance().addBuilt(_seat);
}

void D_baseSeatItem::initData() {
    if (!_seat) return;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto role = std::dynamic_pointer_cast<RoleNode>(c);
        if (!role || !role->isRole()) continue;
        role->changeParent(_seat.get(), role->getLocalZOrder());
        role->setHolder(std::static_pointer_cast<SceneObject>(_seat));
    }
    _seat->seatHeldRoles();
}

}  // namespace common
