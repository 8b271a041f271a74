#include "locations/korvel_mall/app/gamingshop/node/S_dustbin.h"

namespace korvel_mall::gamingshop {

void S_dustbin::ctor(const nlohmann::json& params) {
    common::S_plainDustbin::ctor(params);
    _imgName = "gamingshop/static/dustbin.png";
}

}  // namespace korvel_mall::gamingshop
