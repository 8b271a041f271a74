#include "locations/korvel_mall/app/toyshop/node/D_toy.h"

namespace korvel_mall::toyshop {

void D_toy::loadDisplay() {
    // A spat toy (tag 2 to 4) shows its kind; other toys keep the default picture.
    if (_imgName.empty() && _tag >= 2 && _tag <= 4) _imgName = "toyshop/static/doll/toy" + std::to_string(_tag) + ".png";
    common::GenericItem::loadDisplay();
}

void D_toy::playClickSound(int kind, double) {
    if (kind == 3) ++_landings;
}

void D_toy::toyAction() {
    if (_view) ++_toyActions;
}

}  // namespace korvel_mall::toyshop
