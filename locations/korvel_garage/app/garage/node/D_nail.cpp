/*
 * Reads a nail's kind from its record, then picks the picture by that kind unless one is already
 * named.
 */
#include "locations/korvel_garage/app/garage/node/D_nail.h"

#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"

namespace korvel_garage {

void D_nail::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    const int kind = common::Params::integer(params, "types", 1);
    // A kind of 0 or 6 becomes 1, so the picture lookup stays within range.
    _types = kind >= 1 && kind <= kKinds ? kind : 1;
}

void D_nail::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "dynamic", _categoryName, _types);
    common::GenericItem::loadDisplay();
}

}  // namespace korvel_garage
