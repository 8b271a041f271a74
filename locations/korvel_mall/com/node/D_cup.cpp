#include "locations/korvel_mall/com/node/D_cup.h"

#include "common/bases/S_baseSink.h"
#include "common/tool/ZimoTool.h"

namespace korvel_mall {

void D_cup::canAppearWater(common::S_baseSink& sink) {
    if (!sink._isOpen) return;
    common::ZimoTool::instance().saveNodeInfo(*this, "isFull", true);
}

bool D_cup::isFull() const {
    return _myInfo && _myInfo->params.is_object() && _myInfo->params.value("isFull", false) == true;
}

}  // namespace korvel_mall
