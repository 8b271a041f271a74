/*
 * Tilts the rope by its record when the display loads, and picks the balloon out of the built
 * children.
 */
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"

#include "common/records/Params.h"

namespace korvel_nursery {

void D_ballonRope::loadDisplay() {
    common::GenericItem::loadDisplay();
    if (_myInfo) setRotation(common::Params::number(_myInfo->params, "angle", 0));
}

void D_ballonRope::initData() {
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->typeName() == "D_ballon") {
            // The first match wins, and the weak pointer leaves ownership with the child list.
            _balloon = c;
            break;
        }
}

}  // namespace korvel_nursery
