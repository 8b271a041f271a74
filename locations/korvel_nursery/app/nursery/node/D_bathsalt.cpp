/*
 * Checks the tag after the generic setup, so 0 or 4 becomes 1.
 */
#include "locations/korvel_nursery/app/nursery/node/D_bathsalt.h"

namespace korvel_nursery {

void D_bathsalt::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    if (_tag < 1 || _tag > 3) _tag = 1;
}

}  // namespace korvel_nursery
