/*
 * Reads an egg's kind and whether it lies in the rabbit's paws, and passes the egg on to the
 * rabbit's trade.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"

#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"

namespace korvel_mermaidpark {

void D_easterEgg::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_easterEgg";
    // A record without eggType gives kind 1; the value isn't clamped here.
    _eggType = common::Params::integer(params, "eggType", 1);
    _onRabbit = common::Params::boolean(params, "onRabbit", false);
}

void D_easterEgg::s_easter_rabbit(S_easter_rabbit& rabbit) { rabbit.swapGift(*this); }

}  // namespace korvel_mermaidpark
