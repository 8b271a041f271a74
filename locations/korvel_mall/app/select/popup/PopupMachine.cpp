/*
 * Reads two opening parameters into fields, with false and 1 as fallbacks, and calls loadButton
 * once the base popup has rendered.
 */
#include "locations/korvel_mall/app/select/popup/PopupMachine.h"

#include "common/records/Params.h"

namespace korvel_mall {

void PopupMachine::ctor(const nlohmann::json& params) {
    common::BasePopup::ctor(params);
    _hasCoin = common::Params::boolean(params, "hasCoin", false);
    _newIndex = common::Params::integer(params, "newIndex", 1);
}

void PopupMachine::onRender() {
    common::BasePopup::onRender();
    loadButton();
}

}  // namespace korvel_mall
