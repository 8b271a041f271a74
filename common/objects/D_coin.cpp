/*
 * Reads the money's kind and worth from params; with no picture set, every tag except kBanknote
 * gets the coin picture before the base loads it.
 */
#include "common/objects/D_coin.h"

#include "common/records/Params.h"

namespace common {

void D_coin::ctor(const nlohmann::json& params) {
    DynamicNode::ctor(params);
    _categoryName = "d_coin";
    _tag = Params::integer(params, "tag", kCoin);
    _value = Params::number(params, "value", 0);
}

void D_coin::loadDisplay() {
    if (_imgName.empty()) _imgName = _tag == kBanknote ? kBanknotePicture : kCoinPicture;
    DynamicNode::loadDisplay();
}

}  // namespace common
