/*
 * Keeps two facts about a cup: whether it may pour, which hanging suspends, and whether it is
 * full, which lives in its saved record.
 */
#include "locations/korvel_mall/com/node/D_cup.h"

#include "common/bases/S_baseSink.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall {

void D_cup::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _canPour = common::Params::boolean(params, "canPour", true);
}

void D_cup::hang() {
    // A second hang() would otherwise store the already cleared false as the original value, and
    // unhang() could never restore true.
    if (_initCanPour) return;
    _initCanPour = _canPour;
    _canPour = false;
}

void D_cup::unhang() {
    if (!_initCanPour) return;
    _canPour = *_initCanPour;
    _initCanPour.reset();
}

void D_cup::canAppearWater(common::S_baseSink& sink) {
    if (!sink._isOpen) return;
    common::ZimoTool::instance().saveNodeInfo(*this, "isFull", true);
}

bool D_cup::isFull() const {
    return _myInfo && _myInfo->params.is_object() && _myInfo->params.value("isFull", false) == true;
}

}  // namespace korvel_mall
