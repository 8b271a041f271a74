/*
 * Fills the stone from its record, passing 1 and the stone2 picture as defaults for a missing tag
 * or imgName.
 */
#include "locations/korvel_mall/app/select/node/S_stone.h"

#include "common/records/Params.h"

namespace korvel_mall {

void S_stone::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_stone";
    _tag = common::Params::integer(params, "tag", 1);
    _imgName = common::Params::text(params, "imgName", "select/4/static/green/stone2.png");
    _ignoreDetect = true;
}

}  // namespace korvel_mall
