#include "locations/korvel_mermaidpark/app/park/node/D_shovel.h"

#include "common/objects/StaticNode.h"
#include "common/records/Params.h"

namespace korvel_mermaidpark {

void D_shovel::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _status = common::Params::integer(params, "status", 1);
}

void D_shovel::sandEvent(common::StaticNode& target, const engine::Vec2& point, double z) {
    common::PlaceParams params;
    params.z = z;
    params.high = kHop;
    target.placeBottomAt(*this, point, params);
}

}  // namespace korvel_mermaidpark
