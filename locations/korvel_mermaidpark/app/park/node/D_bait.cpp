/*
 * Builds a bait as a generic item and then sets its category name.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_bait.h"

namespace korvel_mermaidpark {

void D_bait::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_bait";
}

}  // namespace korvel_mermaidpark
