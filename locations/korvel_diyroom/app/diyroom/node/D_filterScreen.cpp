/*
 * Ties the powder picture to status 2, read in ctor and applied in loadOther.
 */
#include "locations/korvel_diyroom/app/diyroom/node/D_filterScreen.h"

#include "common/records/Params.h"

namespace korvel_diyroom {

void D_filterScreen::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_filterScreen";
    // A custom imgPre needs its trailing slash: powderPicture appends 2.png directly, giving
    // diyroom/dynamic/filterScreen/2.png by default.
    _imgPre = common::Params::text(params, "imgPre", "diyroom/dynamic/filterScreen/");
    _powderShow = _status == kPowder;
}

void D_filterScreen::loadOther() {
    if (_powderShow) setPicture(powderPicture());
}

void D_filterScreen::powderShow() {
    _powderShow = true;
    setPicture(powderPicture());
    setNodeStatus(kPowder);
}

}  // namespace korvel_diyroom
